#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

// A one-line text field shaped like the phone's:
// - a should-change hook (start, length of the replaced range, replacement) -> bool, asked before every
//   edit the user makes (typing, deleting, pasting, cutting, undo). A refused edit changes nothing at
//   all: a paste that would pass a length limit is refused whole, never truncated. Programmatic
//   setText() is not asked, as on the phone. While the hook runs, TextField::text() is still the text
//   before the change (call it through the TextField, as the hook's argument is);
// - editing-changed actions, run after each user edit (textEdited, not textChanged); an action that
//   rewrites the text does not run the actions again;
// - the return key: the return handler when set, else the focus moves to the next field of the chain,
//   else the field gives up the focus (the keyboard goes away);
// - the keyboard kind as an input-method hint; the number pad also turns Persian (U+06F0-U+06F9) and
//   Arabic-Indic (U+0660-U+0669) digits into ASCII digits as they are typed or pasted, before the hook
//   and the actions see them;
// - digits only, where the phone's number pad is the only keyboard: any edit that would bring in
//   anything but a digit (after the digit normalisation) is refused whole, typed or pasted;
// - secure entry (masked, no prediction).
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    enum class KeyboardType { Default, NumberPad, NumbersAndPunctuation, EmailAddress, PhonePad };

    using ShouldChange = std::function<bool(TextField* field, int start, int length, const QString& replacement)>;
    using Action = std::function<void(TextField* field)>;

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    void setShouldChange(ShouldChange hook) { m_shouldChange = std::move(hook); }
    // The text; inside the should-change hook, the text before the change under question.
    QString text() const { return m_inHook ? m_lastText : QLineEdit::text(); }
    // Adds an editing-changed action (actions run in the order added).
    void addEditingChangedAction(Action action);
    void clearEditingChangedActions();

    void setReturnHandler(Action handler) { m_returnHandler = std::move(handler); }
    QWidget* nextField() const { return m_next; }
    void setNextField(QWidget* next) { m_next = next; }

    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    bool isSecureTextEntry() const { return echoMode() == QLineEdit::Password; }
    void setSecureTextEntry(bool secure);

    // Digit normalisation on its own (the number pad turns it on).
    bool normalizesDigits() const { return m_normalizeDigits; }
    void setNormalizesDigits(bool on) { m_normalizeDigits = on; }
    // Refuses every edit that brings in anything but the digits 0-9 (Persian and Arabic-Indic digits
    // are taken as theirs); turns the digit normalisation on. Deleting is always possible.
    bool isDigitsOnly() const { return m_digitsOnly; }
    void setDigitsOnly(bool on);
    // Refuses every edit that brings in any of these characters, typed or pasted (a free-text field
    // whose text goes into a request's parameters refuses the parameter delimiters). Empty: none.
    QString refusedCharacters() const { return m_refused; }
    void setRefusedCharacters(const QString& characters) { m_refused = characters; }
    // `text` with Persian and Arabic-Indic digits replaced by ASCII digits.
    static QString normalizedDigits(const QString& text);

    // Pastes the clipboard as the user's paste (asked of the hook like any user edit).
    void paste();

signals:
    void editingDidBegin();
    void editingDidEnd();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TextFieldGate;
    bool userEditAllowed(QString& proposed);
    void runEditingChangedActions();

    ShouldChange m_shouldChange;
    QList<Action> m_actions;
    Action m_returnHandler;
    QPointer<QWidget> m_next;
    KeyboardType m_keyboardType = KeyboardType::Default;
    bool m_normalizeDigits = false;
    bool m_digitsOnly = false;
    QString m_refused;
    int m_userEditDepth = 0;
    bool m_inActions = false;
    bool m_inHook = false;
    bool m_editConsumed = false;
    QString m_lastText;
};
