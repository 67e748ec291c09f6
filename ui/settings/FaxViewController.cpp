#include "ui/settings/FaxViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/FaxBC.h"
#include "platform/ui/TextField.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/NavigateParamKey.h"
#include "ui/flow/ScreenLook.h"
#include "ui/flow/UITextFieldGrouped.h"
#include "ui/settings/RequestText.h"
#include "model/RecordStore.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/UnsavedRecords.h"

FaxViewController::FaxViewController(QObject* parent) : StoredItemEditorScreen(parent) {}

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
    m_faxTitleTextField = findView<TextField>(QStringLiteral("faxTitleTextField"));
    m_faxNumberTextField = findView<TextField>(QStringLiteral("faxNumberTextField"));
    m_faxTitleLabel = findView<QLabel>(QStringLiteral("faxTitleLabel"));
    m_faxNumberLabel = findView<QLabel>(QStringLiteral("faxNumberLabel"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    m_okButtonLabel = findView<QLabel>(QStringLiteral("okButtonLabel"));
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(m_faxTitleTextField, MaxLength);
    // The number becomes a parameter of the fax command.
    RequestText::limit(m_faxNumberTextField, MaxLength);
    if (m_faxTitleTextField)
        m_faxTitleTextField->setNextField(m_faxNumberTextField);
}

void FaxViewController::setUp()
{
    const bool rtl = isPersian();
    if (m_faxTitleLabel) {
        m_faxTitleLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_FAX_TITLE)));
        ScreenLook::alignForLanguage(m_faxTitleLabel, rtl);
    }
    if (m_faxNumberLabel) {
        m_faxNumberLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_FAX_NUMBER)));
        ScreenLook::alignForLanguage(m_faxNumberLabel, rtl);
    }
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    if (m_faxTitleTextField)
        m_faxTitleTextField->setFocus();
    if (!recordKey().trimmed().isEmpty()) {
        const QList<FaxInfoPtr> found = FaxBC().faxInfoListByFaxNumber(recordKey());
        m_faxInfo = found.isEmpty() ? nullptr : found.last();
        if (m_faxInfo && m_faxTitleTextField && m_faxNumberTextField) {
            m_faxTitleTextField->setText(m_faxInfo->faxTitle());
            m_faxNumberTextField->setText(m_faxInfo->faxNumber());
        }
    }
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_faxNumberTextField);
}

void FaxViewController::okButtonTapped()
{
    if (!navigateDelegate() || !m_faxTitleTextField || !m_faxNumberTextField)
        return;
    const QString title = m_faxTitleTextField->text();
    const QString number = m_faxNumberTextField->text();
    const QString button = QLatin1String(FlowKeys::TITLE_OK);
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
    FaxBC faxes;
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
        if (!RecordStore::saveContext()) {
            target->setFaxTitle(oldTitle);
            target->setFaxNumber(oldNumber);
            qWarning().noquote() << "error is" << "the fax number could not be saved" << "okButtonTapped";
            return;
        }
    } else {
        if (!faxes.saveNewFaxInfoByFaxTitle(title, number)) {
            dropUnsaved(faxes.faxInfoListByFaxNumber(number));
            qWarning().noquote() << "error is" << "the new fax number could not be saved" << "okButtonTapped";
            return;
        }
    }
    showResult(QLatin1String(SettingsKeys::MSG_FAX_SAVED), button, AfterAlert::Close);
}
