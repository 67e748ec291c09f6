#include "ui/common/VoucherFormScreen.h"

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/ComboBoxChoice.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/UserSettings.h"

Edition VoucherFormScreen::editionKind() const
{
    return edition().editionKind().value_or(Edition::sorbel);
}

double VoucherFormScreen::comboScale()
{
    return ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC()));
}

QStringList VoucherFormScreen::uiList(const QString& key)
{
    return ResourceManager::getUIArrayResourceName(app().texts, key, language());
}

TopUpOperatorCode::TextLookup VoucherFormScreen::textLookup()
{
    return [this](const QString& key) { return uiText(key); };
}

bool VoucherFormScreen::perform(const RequestFormOutcome& outcome)
{
    NavigateDelegate* router = navigateDelegate();
    if (!router || outcome.ignored)
        return false;
    if (outcome.refused()) {
        QWidget* focus = outcome.focusField.isEmpty() ? nullptr : view()->findChild<QWidget*>(outcome.focusField);
        showInputError(outcome.alertKey, QLatin1String(FlowKeys::TITLE_OK), focus);
        return false;
    }
    outcome.writeInto(router->getCommandRequestInfo());
    if (!outcome.nextScreen.isEmpty())
        router->navigateToViewController(outcome.nextScreen, false, true);
    else
        RequestHandOver::handOver(router, outcome.next);
    return true;
}
