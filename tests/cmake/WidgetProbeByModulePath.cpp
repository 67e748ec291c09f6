// Built like a floor below the screens: must not compile, though Qt's include root is on the path.
#include <QtWidgets/QLabel>
