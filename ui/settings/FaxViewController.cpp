#include "ui/settings/FaxViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/FaxBC.h"
#include "model/RecordStore.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/settings/RequestText.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/UnsavedRecords.h"

FaxViewController::FaxViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemEditorScreen(app, parent)
{
}

QString FaxViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_FAX);
}

QString FaxViewController::recordKeyParam() const
{
    return QLatin1String(NavigateParamKey::number);
}

void FaxViewController::viewDidLoad()
{
    StoredItemEditorScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.faxTitleTextField, MaxLength);
    // The number becomes a parameter of the fax command.
    RequestText::limit(ui.faxNumberTextField, MaxLength);
    ui.faxTitleTextField->setNextField(ui.faxNumberTextField);
}

// m_faxInfo keeps the record that was opened, so that store() can still find it after the user has
// changed its number. It stays null when the screen was opened without a number or no record has
// that number.
void FaxViewController::setUp()
{
    const bool rtl = isPersian();
    ui.faxTitleLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_FAX_TITLE)));
    ScreenLook::alignForLanguage(ui.faxTitleLabel, rtl);
    ui.faxNumberLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_FAX_NUMBER)));
    ScreenLook::alignForLanguage(ui.faxNumberLabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    ui.faxTitleTextField->setFocus();
    if (!recordKey().trimmed().isEmpty()) {
        const QList<FaxInfoPtr> found = FaxBC(app()).faxInfoListByFaxNumber(recordKey());
        // When several records share the number, the last one is taken, the same choice store()
        // makes.
        m_faxInfo = found.isEmpty() ? nullptr : found.last();
        if (m_faxInfo) {
            ui.faxTitleTextField->setText(m_faxInfo->faxTitle());
            ui.faxNumberTextField->setText(m_faxInfo->faxNumber());
        }
    }
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.faxNumberTextField);
}

void FaxViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    const QString title = ui.faxTitleTextField->text();
    const QString number = ui.faxNumberTextField->text();
    const QString button = QLatin1String(FlowKeys::TITLE_OK);
    // Trimming serves the blank check alone: a title of three spaces is refused, while " Office"
    // goes to store() with its leading space.
    if (title.trimmed().isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::MSG_FAX_TITLE_EMPTY), button);
        return;
    }
    if (number.trimmed().isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::MSG_FAX_NUMBER_EMPTY), button);
        return;
    }
    store(title, number);
}

void FaxViewController::store(const QString& title, const QString& number)
{
    const QString button = QLatin1String(FlowKeys::TITLE_OK);
    FaxBC faxes(app());
    const QList<FaxInfoPtr> same = faxes.faxInfoListByFaxNumber(number);
    const FaxInfoPtr target = same.isEmpty() ? m_faxInfo : same.last();
    if (!same.isEmpty() && target->faxTitle() == title && target->faxNumber() == number) {
        showResult(QLatin1String(SettingsKeys::MSG_FAX_BEFORE_SAVED), button, AfterAlert::Stay);
        return;
    }
    if (target) {
        const QString oldTitle = target->faxTitle();
        const QString oldNumber = target->faxNumber();
        target->setFaxTitle(title);
        target->setFaxNumber(number);
        if (!app().store.saveContext()) {
            target->setFaxTitle(oldTitle);
            target->setFaxNumber(oldNumber);
            qWarning().noquote() << "error is"
                                 << "the fax number could not be saved"
                                 << "okButtonTapped";
            return;
        }
    } else {
        if (!faxes.saveNewFaxInfoByFaxTitle(title, number)) {
            dropUnsaved(app(), faxes.faxInfoListByFaxNumber(number));
            qWarning().noquote() << "error is"
                                 << "the new fax number could not be saved"
                                 << "okButtonTapped";
            return;
        }
    }
    showResult(QLatin1String(SettingsKeys::MSG_FAX_SAVED), button, AfterAlert::Close);
}
