#include "ui/common/StoredItemEditorScreen.h"

#include "ui/common/SendMode.h"

StoredItemEditorScreen::StoredItemEditorScreen(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

void StoredItemEditorScreen::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    m_sendMode = SendMode::isSendMode(params);
    m_recordKey = params ? params->value(recordKeyParam()).toString() : QString();
}

void StoredItemEditorScreen::showResult(const QString& messageKey, const QString& buttonKey, AfterAlert after)
{
    if (navigateDelegate())
        navigateDelegate()->showLanguageBasedAlert(QString(), messageKey, buttonKey,
                                                   after == AfterAlert::Close ? this : nullptr);
}

void StoredItemEditorScreen::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
    if (navigateDelegate())
        navigateDelegate()->popCurrentViewController();
}
