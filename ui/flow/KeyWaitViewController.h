#pragma once

#include <memory>

#include "ui/common/HalvoraViewController.h"
#include "ui_KeyWaitViewController.h"

class QLabel;
class QProgressBar;
class RepeatingTimer;

// Shown while the reply to activation (9) or key exchange (100) is awaited: a busy indicator, a
// message and a one-minute countdown that starts again each minute. It has no button and no back
// button; the reply (or a send failure) takes the user away. The timer runs only while the screen
// is shown.
class KeyWaitViewController : public HalvoraViewController
{
    Q_OBJECT
public:
    static constexpr int CountdownSeconds = 60;

    // "hh:mm:ss" of a number of seconds.
    static QString countdownText(int seconds);

    explicit KeyWaitViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::KeyWaitViewController& form() const { return ui; }
    ~KeyWaitViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void updateCountdown();

    int secondsLeft() const { return m_secondsLeft; }
    bool timerRunning() const;
    QLabel* timerLabel() const { return m_timerLabel; }
    QLabel* messageLabel() const { return m_messageLabel; }
    QProgressBar* activityIndicatorView() const { return m_activityIndicatorView; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    Ui::KeyWaitViewController ui{};
    void stopTimer();

    QProgressBar* m_activityIndicatorView = nullptr;
    QLabel* m_messageLabel = nullptr;
    QLabel* m_timerLabel = nullptr;
    std::unique_ptr<RepeatingTimer> m_timer;
    int m_secondsLeft = CountdownSeconds;
};
