#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

// Records every transition it is asked to play. Finishes at once, or holds the transition until
// finishHeld() when `hold` is set, so a test can look between the will- and did-calls.
class RecordingAnimator : public Animator
{
public:
    void animate(QWidget* container, QWidget* from, QWidget* to, const Transition& transition,
                 std::function<void()> done) override
    {
        Q_UNUSED(container);
        Q_UNUSED(from);
        Q_UNUSED(to);
        transitions.append(transition);
        if (hold)
            held.append(std::move(done));
        else
            done();
    }

    void finishHeld()
    {
        const auto pending = std::move(held);
        held.clear();
        for (const auto& done : pending)
            done();
    }

    bool hold = false;
    QList<Transition> transitions;
    QList<std::function<void()>> held;
};

// A screen that writes its appearance calls into a shared log as "<name> <call>".
class RecordingScreen : public ViewController
{
public:
    RecordingScreen(const QString& name, QStringList* log) : m_log(log)
    {
        setObjectName(name);
        setTitle(name);
    }
    ~RecordingScreen() override
    {
        if (m_log)
            m_log->append(objectName() + QStringLiteral(" deleted"));
    }

    void viewDidLoad() override { note(QStringLiteral("load")); }
    void viewWillAppear(bool) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override
    {
        note(QStringLiteral("willDisappear"));
        // What a screen sees while it disappears: is it still on its navigation stack?
        if (NavigationController* nav = navigationController())
            onStackWhileDisappearing = nav->viewControllers().contains(this);
    }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

    void detachLog() { m_log = nullptr; }
    bool onStackWhileDisappearing = true;

private:
    void note(const QString& call)
    {
        if (m_log)
            m_log->append(objectName() + QLatin1Char(' ') + call);
    }
    QStringList* m_log;
};

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const Transition& t, std::ostream* os)
{
    static const char* types[] = {"push", "moveIn"};
    static const char* directions[] = {"fromLeft", "fromRight", "fromTop", "fromBottom"};
    *os << types[static_cast<int>(t.type)] << '/' << directions[static_cast<int>(t.direction)] << '/'
        << t.durationSeconds << 's';
}
