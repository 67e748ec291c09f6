#include "ui/transfers/SelectNumlastTransViewController.h"

#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/ResourceManager.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FormAlertPresenter.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/transfers/TransactionCountForm.h"
#include "ui/transfers/TransferKeys.h"

SelectNumlastTransViewController::SelectNumlastTransViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent), m_numTransaction(TransactionCountForm::initialCount())
{
}

QString SelectNumlastTransViewController::titleKey() const
{
    return QLatin1String(TransferKeys::TITLE_GET_TRANSACTIONS);
}

void SelectNumlastTransViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    if (navigateDelegate())
        m_receivedParameters = navigateDelegate()->getCommandRequestInfo().parameters();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    const QString listKey = Configuration::getlistVendorsForBank(edition());
    const QStringList counts =
        listKey.isEmpty() ? QStringList() : ResourceManager::getUIArrayResourceName(app().texts, listKey, language());
    // Without a list no count is ever chosen, and OK asks for one instead of sending a count of its own.
    m_listedCounts = counts.size();
    if (counts.isEmpty())
        m_numTransaction.clear();
    m_choice.create(view(), 20, 47, 280, ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC())), counts,
                    this, 0);
    // The first entry is the count unless the user picks another.
    m_choice.comboBox()->setSelectedIndex(0);
}

void SelectNumlastTransViewController::setUp()
{
    ui.selectNumTranslabel->setText(uiText(QLatin1String(TransferKeys::TXT_SELECT_NUM_TRANSACTION)));
    ScreenLook::alignForLanguage(ui.selectNumTranslabel, isPersian());
    ui.okButtonLabel->setText(uiText(QLatin1String(TransferKeys::TITLE_OK)));
}

void SelectNumlastTransViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox != m_choice.comboBox() || selectedIndex < 0 || selectedIndex >= m_listedCounts)
        return;
    m_numTransaction = TransactionCountForm::countForIndex(selectedIndex, m_numTransaction);
}

void SelectNumlastTransViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const FormOutcome outcome =
        TransactionCountForm::submit(m_numTransaction, m_receivedParameters, router->getCommandRequestInfo());
    if (outcome.action != FormOutcome::Action::HandOver) {
        presentFormAlert(router, outcome.alert, nullptr, {});
        return;
    }
    router->navigateToViewController(outcome.nextScreen, false, true);
}
