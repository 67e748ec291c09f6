#include "ui/flow/KeyWaitViewController.h"

#include <QLabel>
#include <QProgressBar>

#include "edition/HlvInfo.h"
#include "ui/common/RepeatingTimer.h"
#include "ui/common/ScreenLook.h"
#include "ui/flow/LoginKeys.h"

KeyWaitViewController::KeyWaitViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

KeyWaitViewController::~KeyWaitViewController()
{
    // The timer's callback holds a bare this, so no tick may come once the screen is gone.
    stopTimer();
}

QString KeyWaitViewController::countdownText(int seconds)
{
    // Each part is padded to two digits: 3725 seconds give 1, 2 and 5, shown as "01:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void KeyWaitViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    m_activityIndicatorView = ui.activityIndicatorView;
    m_messageLabel = ui.messageLabel;
    m_timerLabel = ui.timerLabel;
    setTitle(uiText(QLatin1String(LoginKeys::TITLE_KEY_WAIT)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    if (m_activityIndicatorView)
        m_activityIndicatorView->setRange(0, 1);
}

void KeyWaitViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (m_activityIndicatorView) {
        // An open range makes the bar run as a busy indicator.
        m_activityIndicatorView->setRange(0, 0);
        m_activityIndicatorView->setVisible(true);
    }
    if (m_messageLabel)
        m_messageLabel->setText(uiText(QLatin1String(LoginKeys::MSG_WAIT_FOR_RESPONSE)));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    if (!m_timer)
        m_timer = RepeatingTimer::make();
    // The first tick comes after a second, so until then the label keeps the text it had.
    m_timer->start(1000, [this]() { updateCountdown(); });
}

void KeyWaitViewController::updateCountdown()
{
    // The refill comes before the decrement, so the count never goes negative: 1 shows "00:00:00",
    // and the next tick goes from 0 to 60 to "00:00:59".
    if (m_secondsLeft == 0)
        m_secondsLeft = CountdownSeconds;
    --m_secondsLeft;
    if (m_timerLabel)
        m_timerLabel->setText(countdownText(m_secondsLeft));
}

void KeyWaitViewController::viewWillDisappear(bool animated)
{
    if (m_activityIndicatorView) {
        m_activityIndicatorView->setRange(0, 1);
        m_activityIndicatorView->setVisible(false);
    }
    m_secondsLeft = CountdownSeconds;
    stopTimer();
    HalvoraViewController::viewWillDisappear(animated);
}

bool KeyWaitViewController::timerRunning() const
{
    return m_timer && m_timer->isActive();
}

void KeyWaitViewController::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}
