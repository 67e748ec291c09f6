// Built like a floor below the screens: must not compile.
#include <QWidget>
