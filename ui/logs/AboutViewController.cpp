#include "ui/logs/AboutViewController.h"

#include <QLabel>
#include <QTextEdit>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "ui/common/ScreenLook.h"
#include "ui/logs/LogKeys.h"
#include "ui/logs/PlainTextFill.h"

AboutViewController::AboutViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

QString AboutViewController::bankName()
{
    // The bank's name is the UI text whose key is the edition key.
    return uiText(edition().edition);
}

QString AboutViewController::aboutText()
{
    const QString text = uiText(QLatin1String(LogKeys::TITTLEABOUT));
    const QStringList values = isPersian() ? QStringList{bankName()} : QStringList{QStringLiteral("\n\r"), bankName()};
    // Filled as plain text: a dictionary text is never read as a format.
    return PlainTextFill::lineBreaks(PlainTextFill::byPosition(text, values));
}

void AboutViewController::viewDidLoad()
{
    setTitle(uiText(QLatin1String(LogKeys::TITLE_ABOUT)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    ui.textView->setReadOnly(true);
    ui.textView->setAcceptRichText(false);
    ScreenLook::alignForLanguage(ui.textView, isPersian());
    ui.textView->setPlainText(aboutText());
    ui.textView->setStyleSheet(QStringLiteral("QTextEdit { color: #1c355e; background: transparent; }"));
    ScreenLook::setClearBackground(ui.textView);
    ScreenLook::setClearBackground(ui.textView->viewport());
    ui.bankMessageLabel->setTextFormat(Qt::PlainText);
}

void AboutViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    ui.bankMessageLabel->setText(bankName());
    ui.logoImageView->setPixmap(ScreenLook::image(HlvInfo::getBankLogoAddress(edition())));
}
