/*
 * Builds a screen's widget tree on first use and ties that tree to the screen's lifetime. view()
 * is the one place that calls loadView(), starts watching resizes and runs viewDidLoad(), so any
 * method that goes through it may load the screen. Modal requests are passed on to a Window, which
 * writes the presenting and presented links that are only read here.
 */
#include "platform/ui/ViewController.h"

#include <QEvent>
#include <QResizeEvent>

#include "platform/ui/FontHelper.h"
#include "platform/ui/Labels.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

ViewController::ViewController(QObject* parent) : QObject(parent) {}

// m_view is a QPointer, so it is null when the widget tree has already destroyed the view, and
// deleting null does nothing.
ViewController::~ViewController()
{
    // The view may sit in a navigation controller's or window's widget tree: it goes with its screen.
    delete m_view.data();
}

QString ViewController::className() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
    // "App::Home" has its last separator at 3, so mid(5) gives "Home"; a name without "::" gives
    // -1 and is returned whole.
    return separator < 0 ? name : name.mid(separator + 2);
}

QWidget* ViewController::view()
{
    if (!m_view) {
        // m_view is still null here, so a loadView() that called view() or findView() would
        // recurse without end.
        QWidget* made = loadView();
        if (!made) {
            made = new QWidget;
            made->resize(Window::Width, Window::Height);
        }
        if (made->objectName().isEmpty())
            made->setObjectName(className());
        // Stored before viewDidLoad() runs, so a view() call made there gets this widget instead
        // of building a second one.
        m_view = made;
        m_lastViewSize = made->size();
        made->installEventFilter(this);
        viewDidLoad();
    }
    return m_view;
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_view && watched == m_view.data()) {
        // A hidden widget's resizes arrive as one event when it shows, without the old size: compare
        // with the size last seen instead.
        const QRect before(QPoint(0, 0), m_lastViewSize);
        // A resize event comes after the widget has its new size. When a 320x480 view becomes
        // 320x436, a child at (0, 0) sized 320x480 follows to 320x436, while one 479 high keeps
        // its frame.
        m_lastViewSize = m_view->size();
        for (QObject* child : m_view->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isWindow() && widget->geometry() == before)
                widget->setGeometry(m_view->rect());
        }
    }
    return QObject::eventFilter(watched, event);
}

void ViewController::adoptLayout(QWidget* view)
{
    // Sizes written in the layout are layout points. Only sizes the layout itself sets are converted: a
    // widget that inherits its size follows its converted parent on its own.
    QList<QWidget*> widgets = view->findChildren<QWidget*>();
    // findChildren() leaves out the widget it is called on.
    widgets.prepend(view);
    QList<QPair<QWidget*, double>> ownSizes;
    for (QWidget* widget : widgets) {
        const QFont f = widget->font();
        // pointSizeF() is -1 for a font sized in pixels; such a font is left alone.
        if ((f.resolveMask() & QFont::SizeResolved) && f.pointSizeF() > 0)
            ownSizes.append({widget, f.pointSizeF()});
    }
    for (const auto& [widget, layoutPoints] : ownSizes)
        FontHelper::setLayoutPointSize(widget, layoutPoints);
    for (QWidget* widget : widgets)
        FontHelper::rememberLayoutSize(widget);
    Labels::makeAllPlain(view);
}

QWidget* ViewController::findView(const QString& objectName)
{
    // Loads the view when needed; the root is compared separately because findChild() looks only
    // below it.
    QWidget* root = view();
    if (root->objectName() == objectName)
        return root;
    return root->findChild<QWidget*>(objectName);
}

void ViewController::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

NavigationController* ViewController::navigationController() const
{
    return m_navigationController;
}

ViewController* ViewController::presentingViewController() const
{
    return m_presenting;
}

ViewController* ViewController::presentedViewController() const
{
    return m_presented;
}

Window* ViewController::window() const
{
    // Tests m_view rather than calling view(), so asking for the window never loads a screen. A
    // screen outside any widget tree is located through its navigation controller, then through
    // its presenter.
    if (m_view) {
        if (Window* w = Window::of(m_view))
            return w;
    }
    if (m_navigationController)
        return m_navigationController->window();
    if (m_presenting)
        return m_presenting->window();
    return nullptr;
}

void ViewController::presentViewController(ViewController* controller, bool animated)
{
    Window* target = window();
    if (!target)
        target = Window::keyWindow();
    if (target)
        target->present(controller, animated);
}

void ViewController::dismissViewController(bool animated)
{
    Window* target = window();
    if (!target)
        target = Window::keyWindow();
    if (!target)
        return;
    // What this screen presents goes first: if A presents B and B presents C, B's first call
    // closes C and its next closes B. A screen on a navigation stack has neither link, as Window
    // sets them on the navigation controller, so the request moves there.
    if (m_presented)
        target->dismissFrom(this, animated);
    else if (m_presenting)
        target->dismissFrom(m_presenting, animated);
    else if (m_navigationController)
        m_navigationController->dismissViewController(animated);
}
