#include "platform/ui/TextField.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

// The gate every change passes: QLineEdit asks its validator before it keeps an edit, and undoes the
// whole edit when the answer is Invalid. That is what lets the should-change hook refuse a paste whole.
class TextFieldGate : public QValidator
{
public:
    explicit TextFieldGate(TextField* field) : QValidator(field), m_field(field) {}

    State validate(QString& input, int& pos) const override
    {
        Q_UNUSED(pos);
        return m_field->userEditAllowed(input) ? Acceptable : Invalid;
    }

private:
    TextField* m_field;
};

namespace
{
bool isAllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Keeps a count while a user action runs, so the gate knows the change is the user's.
struct UserEdit {
    UserEdit(int& depth, bool& consumed) : m_depth(depth)
    {
        if (m_depth++ == 0)
            consumed = false;
    }
    ~UserEdit() { --m_depth; }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;
    int& m_depth;
};
} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TextFieldGate(this));
    // textEdited comes before textChanged: both keep the last accepted text current. The text shown is
    // taken, not the signal's: an editing-changed action that rewrote the text during textEdited is
    // followed by the edit's own textChanged, which still carries the text before the rewrite.
    connect(this, &QLineEdit::textEdited, this, [this]() { m_lastText = QLineEdit::text(); });
    connect(this, &QLineEdit::textChanged, this, [this]() { m_lastText = QLineEdit::text(); });
    connect(this, &QLineEdit::textEdited, this, &TextField::runEditingChangedActions);
}

TextField::~TextField() = default;

QString TextField::normalizedDigits(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
    return result;
}

void TextField::setDigitsOnly(bool on)
{
    m_digitsOnly = on;
    if (on)
        m_normalizeDigits = true;
}

bool TextField::userEditAllowed(QString& proposed)
{
    // Programmatic changes (setText, clear) are never asked, and never refused: a refusal there would
    // also leave QLineEdit unable to undo the next refused user edit.
    if (m_userEditDepth == 0 || proposed == m_lastText)
        return true;
    // One user action makes one edit. Later changes in the same action are reactions to it (a handler
    // of textEdited rewriting the text, or this gate's own rewrite): programmatic.
    if (m_editConsumed)
        return true;
    m_editConsumed = true;

    const QString& old = m_lastText;
    const qsizetype limit = std::min(old.size(), proposed.size());
    qsizetype prefix = 0;
    while (prefix < limit && old[prefix] == proposed[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < limit - prefix && old[old.size() - 1 - suffix] == proposed[proposed.size() - 1 - suffix])
        ++suffix;
    const int start = static_cast<int>(prefix);
    const int length = static_cast<int>(old.size() - prefix - suffix);
    QString replacement = proposed.mid(prefix, proposed.size() - prefix - suffix);
    if (m_normalizeDigits)
        replacement = normalizedDigits(replacement);
    if (m_digitsOnly && !isAllDigits(replacement))
        return false;
    for (const QChar c : m_refused)
        if (replacement.contains(c))
            return false;

    if (m_shouldChange) {
        m_inHook = true;
        const bool allowed = m_shouldChange(this, start, length, replacement);
        m_inHook = false;
        if (!allowed)
            return false;
    }

    const QString result = old.left(start) + replacement + old.mid(start + length);
    if (result != proposed)
        proposed = result;
    return true;
}

void TextField::addEditingChangedAction(Action action)
{
    if (action)
        m_actions.append(std::move(action));
}

void TextField::clearEditingChangedActions()
{
    m_actions.clear();
}

void TextField::runEditingChangedActions()
{
    // An action that rewrites the text must not run the actions again.
    if (m_inActions)
        return;
    m_inActions = true;
    const QList<Action> actions = m_actions;
    for (const Action& action : actions)
        action(this);
    m_inActions = false;
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    Qt::InputMethodHints hints =
        inputMethodHints() & (Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    switch (type) {
    case KeyboardType::Default:
        break;
    case KeyboardType::NumberPad:
        hints |= Qt::ImhDigitsOnly;
        break;
    case KeyboardType::NumbersAndPunctuation:
        hints |= Qt::ImhPreferNumbers;
        break;
    case KeyboardType::EmailAddress:
        hints |= Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::PhonePad:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    }
    setInputMethodHints(hints);
    if (type == KeyboardType::NumberPad)
        m_normalizeDigits = true;
}

void TextField::setSecureTextEntry(bool secure)
{
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    const Qt::InputMethodHints secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    setInputMethodHints(secure ? (inputMethodHints() | secret) : (inputMethodHints() & ~secret));
}

void TextField::paste()
{
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::paste();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        if (m_returnHandler) {
            auto handler = m_returnHandler;
            handler(this);
        } else if (m_next) {
            m_next->setFocus(Qt::TabFocusReason);
        } else {
            clearFocus();
        }
        event->accept();
        return;
    }
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::inputMethodEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::contextMenuEvent(event);
}

void TextField::dropEvent(QDropEvent* event)
{
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::dropEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle-click paste of the selection is the user's edit too.
    UserEdit edit(m_userEditDepth, m_editConsumed);
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit editingDidBegin();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit editingDidEnd();
}
