#include "ui/common/ChoiceButtonsScreen.h"

#include "edition/HlvInfo.h"
#include "ui/common/ScreenLook.h"

ChoiceButtonsScreen::ChoiceButtonsScreen(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void ChoiceButtonsScreen::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    if (!titleKey().isEmpty())
        setTitle(uiText(titleKey()));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    ScreenLook::captionOverButton(m_firstLabel);
    ScreenLook::captionOverButton(m_secondLabel);
    connect(m_firstButton, &QPushButton::clicked, this, [this]() { choose(0); });
    connect(m_secondButton, &QPushButton::clicked, this, [this]() { choose(1); });
}

void ChoiceButtonsScreen::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (m_promptLabel && !promptKey().isEmpty())
        m_promptLabel->setText(uiText(promptKey()));
    m_firstLabel->setText(uiText(firstChoice().captionKey));
    m_secondLabel->setText(uiText(secondChoice().captionKey));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ChoiceButtonsScreen::choose(int which)
{
    if (!navigateDelegate())
        return;
    const Choice choice = which == 0 ? firstChoice() : secondChoice();
    if (choice.apply)
        choice.apply(navigateDelegate()->getCommandRequestInfo());
    navigateDelegate()->navigateToViewController(choice.nextScreen, false, true);
}
