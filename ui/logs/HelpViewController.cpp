/*
 * Shows one help topic read-only, with title and text taken from the navigation parameters on each
 * appearance. viewDidLoad() sets what stays the same; viewWillAppear() fills in the text, then
 * colour and fonts, and ends with layParagraphs(), which works on the filled document.
 */
#include "ui/logs/HelpViewController.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/logs/LogKeys.h"
#include "ui/logs/PlainTextFill.h"

HelpViewController::HelpViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void HelpViewController::viewDidLoad()
{
    setTitle(uiText(QLatin1String(LogKeys::TITLE_HELP)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    ui.textView->setReadOnly(true);
    ui.textView->setAcceptRichText(false);
    ScreenLook::setClearBackground(ui.textView);
    // QTextEdit paints its text on the viewport, so clearing the outer widget alone would not let
    // the pattern through.
    ScreenLook::setClearBackground(ui.textView->viewport());
}

void HelpViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    ScreenLook::alignForLanguage(ui.textView, isPersian());
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    if (params) {
        setTitle(params->value(QLatin1String(NavigateParamKey::helpkey)).toString());
        ui.textView->setPlainText(
            PlainTextFill::lineBreaks(params->value(QLatin1String(NavigateParamKey::helpinfo)).toString()));
    }
    ui.textView->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background: transparent; }")
                                   .arg(ScreenLook::legibleOn(Configuration::getResponseTextColor(edition()),
                                                              HlvInfo::backGroundImageName(edition()))
                                            .name()));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    // Comes last, because setPlainText() replaces the blocks and the paragraph gap is measured
    // from the font in force.
    layParagraphs();
}

void HelpViewController::layParagraphs()
{
    QTextDocument* document = ui.textView->document();
    QTextBlock first = document->firstBlock();
    // A text that is one empty line keeps its block; hiding needs another block after it.
    if (first.isValid() && first.text().isEmpty() && first.next().isValid())
        first.setVisible(false);
    QTextBlockFormat apart;
    // A line spacing of 20 gives a gap of 12. Merging sets this margin and leaves the block's
    // other settings, such as alignment, alone.
    apart.setBottomMargin(QFontMetricsF(ui.textView->font()).lineSpacing() * 0.6);
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        if (block.isVisible())
            QTextCursor(block).mergeBlockFormat(apart);
    }
    // Changing a block's visibility does not lay the document out again by itself.
    document->markContentsDirty(0, document->characterCount());
}
