#pragma once

#include <QString>
#include <QUiLoader>

// Loads a screen's Qt Designer layout at run time. Our own widget classes replace Qt's where a layout
// names them or their Qt base: QLineEdit -> TextField, QScrollArea -> ScrollView, and the custom class
// TableView. After loading, fonts given in the file are read as layout points (FontHelper) and every
// label is plain text. Relative image paths in a layout are taken from the resource root.
class LayoutLoader : public QUiLoader
{
    Q_OBJECT
public:
    explicit LayoutLoader(QObject* parent = nullptr);

    QWidget* createWidget(const QString& className, QWidget* parent = nullptr,
                          const QString& name = QString()) override;

    // The layout file `path` as a widget (parentless), or null with a warning when it cannot be read.
    static QWidget* loadFile(const QString& path);
};
