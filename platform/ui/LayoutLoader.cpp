/*
 * Builds a widget tree from a Qt Designer file in two stages. While the file is read,
 * createWidget() puts the program's own line edit, scroll and table classes in place of the named
 * ones. Then loadFile() converts the file's font sizes to Qt points, remembers each widget's
 * layout size and makes the labels plain.
 */
#include "platform/ui/LayoutLoader.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QtDebug>

#include "platform/bundle/Bundle.h"
#include "platform/ui/FontHelper.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

LayoutLoader::LayoutLoader(QObject* parent) : QUiLoader(parent) {}

QWidget* LayoutLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    QWidget* widget = nullptr;
    if (className == QLatin1String("QLineEdit") || className == QLatin1String("TextField"))
        widget = new TextField(parent);
    else if (className == QLatin1String("QScrollArea") || className == QLatin1String("ScrollView"))
        widget = new ScrollView(parent);
    else if (className == QLatin1String("TableView"))
        widget = new TableView(parent);
    if (!widget)
        return QUiLoader::createWidget(className, parent, name);
    // The base class is bypassed for these widgets, so the name has to be set here for look-ups by
    // object name to find them.
    widget->setObjectName(name);
    return widget;
}

QWidget* LayoutLoader::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("layout %s cannot be opened", qPrintable(path));
        return nullptr;
    }
    LayoutLoader loader;
    // Images a layout names ("images/x.png") are found below the resource root.
    loader.setWorkingDirectory(QDir(Bundle::resourceRoot()));
    QWidget* view = loader.load(&file, nullptr);
    if (!view) {
        qWarning("layout %s cannot be read: %s", qPrintable(path), qPrintable(loader.errorString()));
        return nullptr;
    }
    // Sizes written in the file are layout points. Only sizes the file itself sets are converted: a
    // widget that inherits its size follows its converted parent on its own.
    QList<QWidget*> widgets = view->findChildren<QWidget*>();
    // findChildren() leaves out the view itself, whose font may carry a size too.
    widgets.prepend(view);
    QList<QPair<QWidget*, double>> ownSizes;
    for (QWidget* widget : widgets) {
        const QFont f = widget->font();
        if ((f.resolveMask() & QFont::SizeResolved) && f.pointSizeF() > 0)
            ownSizes.append({widget, f.pointSizeF()});
    }
    for (const auto& [widget, layoutPoints] : ownSizes)
        FontHelper::setLayoutPointSize(widget, layoutPoints);
    // Must follow the conversion, since it reads the size back out of the font. At 96 DPI a size
    // of 16 is by now 12 Qt points and is remembered as 16; done earlier, it would be remembered
    // as 21.3.
    for (QWidget* widget : widgets)
        FontHelper::rememberLayoutSize(widget);
    Labels::makeAllPlain(view);
    return view;
}
