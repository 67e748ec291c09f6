#include "ui/flow/ChoiceButtonsScreen.h"

#include <QLabel>
#include <QPushButton>

#include "edition/HlvInfo.h"
#include "ui/flow/ScreenLook.h"

ChoiceButtonsScreen::ChoiceButtonsScreen(QObject* parent) : HalvoraViewController(parent) {}

void ChoiceButtonsScreen::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    if (!titleKey().isEmpty())
        setTitle(uiText(titleKey()));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    m_promptLabel = findView<QLabel>(QStringLiteral("promptLabel"));
    m_firstLabel = findView<QLabel>(QStringLiteral("firstButtonLabel"));
    m_secondLabel = findView<QLabel>(QStringLiteral("secondButtonLabel"));
    ScreenLook::captionOverButton(m_firstLabel);
    ScreenLook::captionOverButton(m_secondLabel);
    if (auto* first = findView<QPushButton>(QStringLiteral("firstButton")))
        connect(first, &QPushButton::clicked, this, [this]() { choose(0); });
    if (auto* second = findView<QPushButton>(QStringLiteral("secondButton")))
        connect(second, &QPushButton::clicked, this, [this]() { choose(1); });
}

void ChoiceButtonsScreen::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (m_promptLabel && !promptKey().isEmpty())
        m_promptLabel->setText(uiText(promptKey()));
    if (m_firstLabel)
        m_firstLabel->setText(uiText(firstChoice().captionKey));
    if (m_secondLabel)
        m_secondLabel->setText(uiText(secondChoice().captionKey));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

// 0 takes the first choice and any other value the second.
void ChoiceButtonsScreen::choose(int which)
{
    if (!navigateDelegate())
        return;
    const Choice choice = which == 0 ? firstChoice() : secondChoice();
    // Must run before the navigation, which copies the request to the next screen; a later change
    // would miss that copy.
    if (choice.apply)
        choice.apply(navigateDelegate()->getCommandRequestInfo());
    navigateDelegate()->navigateToViewController(choice.nextScreen, false, true);
}
