#pragma once

#include <QMetaObject>
#include <QRect>

#include "ui/common/HalvoraViewController.h"

class ScrollView;
class TextField;

// A form: a scroll view filling the screen with its labels, fields and an OK button whose caption is
// a label laid over it. A form whose layout holds a ScrollView named "scrollView" binds it with
// `return setUpForm(ui);` in loadView(); a form without one (a short form) is laid on the view itself. Each appearance
// observes the keyboard (the scroll view ends at the keyboard's top while it shows), runs setUp() and scales the fonts;
// disappearing stops observing.
class ServiceFormScreen : public HalvoraViewController
{
    Q_OBJECT
public:
    explicit ServiceFormScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void keyboardDidShow(const QRect& keyboardInWindow);
    void keyboardDidHide(const QRect& keyboardInWindow);
    bool keyboardVisible() const { return m_keyboardVisible; }

    ScrollView* scrollView() const { return m_scrollView; }

    // A change to the field (typing, pasting, deleting) is accepted only when the text's resulting
    // length stays within maxLength; a refused change leaves the text as it was.
    static void limitLength(TextField* field, int maxLength);
    // The field's text goes into a request's parameters: it refuses the parameter delimiters "#" and
    // "|", typed or pasted, so a name or a description can never add or move a parameter.
    static void refuseParameterDelimiters(TextField* field);
    // The length rule above on its own, for screens with further rules of their own.
    static bool lengthAllowed(const TextField* field, int start, int length, const QString& replacement, int maxLength);

protected:
    template <class Form> QWidget* setUpForm(Form& form)
    {
        QWidget* built = setUpLayout(form);
        m_scrollView = form.scrollView;
        return built;
    }

    // The screen's title key; an empty key leaves the screen untitled.
    virtual QString titleKey() const { return QString(); }
    // Label texts, field rules and the OK caption; runs on every appearance.
    virtual void setUp() {}
    // Whether appearing scales the fonts by the font-size setting.
    virtual bool scalesFonts() const { return true; }
    // An input error: "ERROR_TITLE", the message and one button; the field, when given, takes the focus.
    void showInputError(const QString& messageKey, const QString& buttonKey, QWidget* focus = nullptr);

private:
    // The scroll view fills the view whatever size the stack gives it, unless the keyboard shows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fitToView();

    ScrollView* m_scrollView = nullptr;
    bool m_keyboardVisible = false;
    QMetaObject::Connection m_showConnection;
    QMetaObject::Connection m_hideConnection;
};
