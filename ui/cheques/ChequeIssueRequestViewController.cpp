#include "ui/cheques/ChequeIssueRequestViewController.h"

#include "platform/ui/TextField.h"
#include "ui/cheques/ChequeForm.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"

ChequeIssueRequestViewController::ChequeIssueRequestViewController(const ApplicationContext& app, QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString ChequeIssueRequestViewController::titleKey() const
{
    return QLatin1String(ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM);
}

void ChequeIssueRequestViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.chequeBranchCodeTextField, MaxLength);
    ui.chequeBranchCodeTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    m_countChoice.create(ui.scrollView->contentView(), 10, 160, 300, comboScale(),
                         uiList(QLatin1String(ChequeKeys::cheque_book_count)), this);
    chequeBookCountList()->setSelectedIndex(0);
}

void ChequeIssueRequestViewController::setUp()
{
    ui.chequeBranchCodeLabel->setText(uiText(QLatin1String(ChequeKeys::TITLE_CHEQUE_BRANCH)));
    ui.chequeBookCountLabel->setText(uiText(QLatin1String(ChequeKeys::TITLE_CHEQUE_BOOKCOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.chequeBranchCodeLabel, isPersian());
    ScreenLook::alignForLanguage(ui.chequeBookCountLabel, isPersian());
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.chequeBranchCodeTextField);
}

void ChequeIssueRequestViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    // The choice is read at OK.
    Q_UNUSED(comboBox);
    Q_UNUSED(selectedIndex);
}

void ChequeIssueRequestViewController::okButtonTapped()
{
    if (!chequeBookCountList())
        return;
    perform(ChequeForm::bookStep(ui.chequeBranchCodeTextField->text(),
                                 {chequeBookCountList()->arrayData(), chequeBookCountList()->selectedIndex()}));
}
