/*
 * Shows a ready-made help text in a read-only field over the edition's background. Loading sets up
 * the look, and each appearance takes the title and text from the router's parameters, so the
 * opener must set them before the screen appears.
 */
#include "ui/settings/HelpViewController.h"

#include <QTextEdit>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "ui/flow/NavigateParamKey.h"
#include "ui/flow/ScreenLook.h"
#include "ui/settings/LogKeys.h"
#include "ui/settings/PlainTextFill.h"

HelpViewController::HelpViewController(const ApplicationContext& app, QObject* parent) : HalvoraViewController(app, parent) {}

void HelpViewController::viewDidLoad()
{
    setTitle(uiText(QLatin1String(LogKeys::TITLE_HELP)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    ui.textView->setReadOnly(true);
    ui.textView->setAcceptRichText(false);
    ScreenLook::setClearBackground(ui.textView);
    // A QTextEdit paints its text on a separate viewport widget, which would cover the pattern if
    // it kept its own background.
    ScreenLook::setClearBackground(ui.textView->viewport());
}

void HelpViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    ScreenLook::alignForLanguage(ui.textView, isPersian());
    // Without a router or parameters the general help title from viewDidLoad() stays.
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    if (params) {
        setTitle(params->value(QLatin1String(NavigateParamKey::helpkey)).toString());
        // The help list joins paragraphs with "\n\r", so the text passes through lineBreaks()
        // before it is set.
        ui.textView->setPlainText(PlainTextFill::lineBreaks(params->value(QLatin1String(NavigateParamKey::helpinfo)).toString()));
    }
    ui.textView->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background: transparent; }")
                                   .arg(Configuration::getResponseTextColor(edition()).name()));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}
