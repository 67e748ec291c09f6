/*
 * Runs a transfer form from its loaded layout to the hand-over of the request. A form binds its
 * widgets, viewDidLoad then sets the fixed behaviour once, and setUp fills in texts and alignment
 * from the request and the language. On OK the fields are read into one Input, TransferForm judges
 * it and builds the parameters, and the router's shared request receives them before the next
 * screen opens. Mode, destination type and source numbers are read from that request whenever they
 * are needed, not stored here.
 */
#include "ui/transfers/TransferFormScreen.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/Mirror.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/transfers/TransferKeys.h"

TransferFormScreen::TransferFormScreen(const ApplicationContext& app, QObject* parent) : ServiceFormScreen(app, parent)
{
}

// Without a router the type is empty, which TransferForm treats as an account: no title, and the
// account length limit.
QString TransferFormScreen::destinationType() const
{
    return navigateDelegate() ? navigateDelegate()->getCommandRequestInfo().destinationType() : QString();
}

bool TransferFormScreen::cardMode() const
{
    return navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isCardMode();
}

QString TransferFormScreen::titleKey() const
{
    return TransferForm::titleKey(kind(), destinationType());
}

void TransferFormScreen::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(m_common.okButtonLabel);
    // `this` as the context object ends the connection when the screen is destroyed, so the lambda
    // cannot run on a dead screen.
    if (m_common.okButton)
        connect(m_common.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // The source number comes from the request; the field only displays it, and input() does not
    // read it back.
    if (TextField* source = m_common.senderCardTextField) {
        source->setReadOnly(true);
        source->setFocusPolicy(Qt::NoFocus);
    }
    if (TextField* destination = m_common.destinationCardTextField) {
        destination->setKeyboardType(TextField::KeyboardType::NumberPad);
        // The limit depends on the form as well as the type: an account may have 20 characters in
        // the Shetab form and 21 in the others, a card 16, an IBAN 24.
        limitLength(destination, TransferForm::destinationMaxLength(kind(), destinationType()));
        destination->setNextField(m_common.amountTextField);
    }
    if (TextField* amount = m_common.amountTextField) {
        amount->setKeyboardType(TextField::KeyboardType::NumberPad);
        limitLength(amount, TransferForm::amountMaxLength);
    }
}

// Static, with a null field ignored, so a form can pass its widgets in without testing them.
void TransferFormScreen::setUpFreeTextField(TextField* field)
{
    if (!field)
        return;
    limitLength(field, TransferForm::nameMaxLength);
    // TransferForm joins the parameters with "#"; a delimiter inside a name would shift the fields
    // after it. The line below extends the set read back from the field, so it has to come after
    // this one.
    refuseParameterDelimiters(field);
    // A "," would read as the amount's grouping wherever the parameters are shown or parsed.
    field->setRefusedCharacters(field->refusedCharacters() + QLatin1Char(','));
}

void TransferFormScreen::setUp()
{
    const bool card = cardMode();
    const QString type = destinationType();
    if (m_common.senderCardLabel)
        m_common.senderCardLabel->setText(uiText(TransferForm::sourceLabelKey(card)));
    if (m_common.destinationCardLabel)
        m_common.destinationCardLabel->setText(uiText(TransferForm::destinationLabelKey(card, type)));
    if (m_common.amountLabel)
        m_common.amountLabel->setText(uiText(QLatin1String(TransferKeys::TXT_AMOUNT)));
    if (m_common.okButtonLabel)
        m_common.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    if (m_common.senderCardTextField && navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        // The same choice as TransferForm::sourceNumber, so the number on view is the one the
        // plain form's check compares with.
        m_common.senderCardTextField->setText(card ? request.cardNumber() : request.accountNumber());
    }
    const bool persian = isPersian();
    for (QLabel* label : {m_common.senderCardLabel, m_common.destinationCardLabel, m_common.amountLabel})
        ScreenLook::alignForLanguage(label, persian);
    for (TextField* field : {m_common.senderCardTextField, m_common.destinationCardTextField, m_common.amountTextField})
        ScreenLook::alignForLanguage(field, persian);
    // From here the amount text may contain grouping commas; handOver takes them out again.
    GroupedAmountField::attach(m_common.amountTextField);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_common.destinationCardTextField);
    // After the common fields are ready and before mirroring, so a form's own widgets are set up
    // by the time the content is mirrored.
    setUpExtraFields();
    // Fields side by side read from the right in Persian.
    if (scrollView())
        Mirror::setChildrenMirrored(scrollView()->contentView(), persian);
}

TransferForm::Input TransferFormScreen::input()
{
    // Without a router the defaults stand: account mode, with empty type and source numbers.
    TransferForm::Input in;
    if (navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        in.cardMode = request.isCardMode();
        in.destinationType = request.destinationType();
        in.cardNumber = request.cardNumber();
        in.accountNumber = request.accountNumber();
    }
    in.destination = m_common.destinationCardTextField ? m_common.destinationCardTextField->text() : QString();
    in.amount = m_common.amountTextField ? m_common.amountTextField->text() : QString();
    // Last, so a form's override receives an Input whose common part is already filled.
    readExtraFields(in);
    return in;
}

QWidget* TransferFormScreen::focusFor(TransferForm::Field field) const
{
    switch (field) {
    case TransferForm::Field::destination:
        return m_common.destinationCardTextField;
    case TransferForm::Field::amount:
        return m_common.amountTextField;
    case TransferForm::Field::none:
        break;
    }
    // Null means the alert leaves no field to focus; a field the form did not bind also gives
    // null.
    return nullptr;
}

void TransferFormScreen::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // Must precede input(), so that whatever a form adjusts in this hook is already in the values
    // read.
    const bool interbank = prepareCheck();
    // One snapshot serves both the check and the hand-over, so the values sent are exactly the
    // values checked.
    const TransferForm::Input in = input();
    const TransferForm::Failure failure = TransferForm::check(kind(), in, edition(), interbank);
    if (!failure.passed()) {
        showInputError(failure.messageKey, QLatin1String(FlowKeys::TITLE_OK), focusFor(failure.focus));
        return;
    }
    const TransferForm::HandOver next = TransferForm::handOver(kind(), in, edition());
    // Each OK writes the parameters afresh: going back and tapping OK again sends what the form shows.
    router->getCommandRequestInfo().setParameters(next.parameters);
    // The hook runs after the parameters are set and before navigation, so its additions are in
    // the request when the next screen opens.
    wroteRequest(next);
    if (next.toPinStep)
        keyboardDidHide(QRect());
    router->navigateToViewController(next.toPinStep ? QStringLiteral("PasswordViewController")
                                                    : QStringLiteral("ConfirmSendViewController"),
                                     next.hideBackButton, true);
}
