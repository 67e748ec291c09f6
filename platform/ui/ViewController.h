#pragma once

// How a screen binds its layout: Foo.ui beside Foo.h is compiled by uic; Foo.h includes "ui_Foo.h",
// holds `Ui::Foo ui{};` and overrides `QWidget* loadView() override { return setUpLayout(ui); }`.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class NavigationController;
class NavigationItem;
class Window;

// One screen: a QObject that holds the screen's widget tree (its view).
//
// The view is made lazily on the first view() call by loadView(): a screen with a layout builds it
// from its compiled Qt Designer form (uic, at build time), so a widget the screen uses and the layout
// lacks does not compile; a screen without one gets an empty 320x480 widget. Then viewDidLoad() runs
// once. Layouts use our own classes where they need them (TextField, ScrollView, TableView: promoted
// widgets in Designer). Subclasses declare Q_OBJECT so that className() is their own.
//
// Elements laid out to fill the whole view (a scroll view or table that "fills the screen", a background)
// keep filling it when the view is resized, as under a navigation bar; others keep their frames.
//
// Appearance hooks are called by the navigation controller and the window (never by the screen itself):
// viewWillAppear / viewWillDisappear when a change starts (after the stack has been updated),
// viewDidAppear / viewDidDisappear when its transition has ended.
class ViewController : public QObject
{
    Q_OBJECT
public:
    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The class name without namespace (the name of its layout and of its entry in the screen table).
    QString className() const;

    QWidget* view();
    bool isViewLoaded() const { return m_view != nullptr; }

    // A widget of the view by its object name (the view itself included), or null. For tests and tools:
    // screens reach their widgets through their compiled layout.
    QWidget* findView(const QString& objectName);
    template <class T> T* findView(const QString& objectName) { return qobject_cast<T*>(findView(objectName)); }

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    NavigationItem* navigationItem();

    // The navigation controller whose stack holds this screen (null when none).
    NavigationController* navigationController() const;
    // The screen that presented this one modally, and the one this one presents (null when none).
    ViewController* presentingViewController() const;
    ViewController* presentedViewController() const;

    // Modal presentation in this screen's window (the key window when the screen is in none).
    void presentViewController(ViewController* controller, bool animated);
    // Closes what this screen presents (and everything presented above it); when it presents nothing,
    // closes this screen itself when it is presented.
    void dismissViewController(bool animated);

    // The window that shows this screen, or null.
    Window* window() const;

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }

signals:
    void titleChanged(const QString& title);

protected:
    // Makes the view; called once, by view(). Null (the default) gives an empty 320x480 view.
    virtual QWidget* loadView() { return nullptr; }

    // A new view built from a compiled layout (any uic form class), ready to be returned by loadView().
    template <class Form> static QWidget* setUpLayout(Form& form)
    {
        auto* view = new QWidget;
        form.setupUi(view);
        adoptLayout(view);
        return view;
    }
    // What every built layout gets: font sizes written in it are layout points, every label is plain text.
    static void adoptLayout(QWidget* view);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class NavigationController;
    friend class Window;

    QPointer<QWidget> m_view;
    QSize m_lastViewSize;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    QPointer<NavigationController> m_navigationController;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
};
