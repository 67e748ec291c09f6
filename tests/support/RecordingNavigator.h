/*
 * Keeps each navigation request and each alert as a plain record in two public lists, in call
 * order, and shows nothing. A test drives the code below the screens, lets the event loop run
 * through the static helpers, then compares the moves or runs an alert's dismissal. No method here
 * empties the lists, so a later check also sees earlier entries.
 */
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "protocol/CommandRequestInfo.h"
#include "tests/support/EventLoop.h"
#include "transport/ScreenNavigator.h"

// A ScreenNavigator that records what the transport floor asks of the screens, for tests below the
// screens. An alert is kept with its dismissal, which a test runs with dismissAlert().
class RecordingNavigator : public ScreenNavigator
{
public:
    struct Move {
        QString kind; // "push", "present", "replace", "back"
        QString className;
        // Empty for "replace" and "back", which carry no request; logInfo is null for them too.
        std::optional<CommandRequestInfo> request;
        LogInfoPtr logInfo;
        bool animated = false;
    };
    struct Alert {
        QString title;
        QString message;
        QString button;
        // Handed back to onDismiss when the alert is dismissed.
        std::uint8_t commandCode = 0;
        std::function<void(std::uint8_t)> onDismiss;
    };

    void pushScreenFromTop(const QString& className, const CommandRequestInfo& request,
                           const LogInfoPtr& logInfo) override
    {
        moves.append(Move{QStringLiteral("push"), className, request, logInfo, false});
    }
    void presentScreen(const QString& className, const CommandRequestInfo& request, const LogInfoPtr& logInfo) override
    {
        moves.append(Move{QStringLiteral("present"), className, request, logInfo, true});
    }
    void replaceStack(const QString& className) override
    {
        moves.append(Move{QStringLiteral("replace"), className, std::nullopt, nullptr, false});
    }
    void navigateBack(const QString& className, bool animated) override
    {
        moves.append(Move{QStringLiteral("back"), className, std::nullopt, nullptr, animated});
    }
    void showAlert(const QString& title, const QString& message, const QString& buttonText, std::uint8_t commandCode,
                   std::function<void(std::uint8_t)> onDismiss) override
    {
        alerts.append(Alert{title, message, buttonText, commandCode, std::move(onDismiss)});
    }

    // Taps the alert's one button.
    void dismissAlert(int index = -1)
    {
        // A negative index takes the newest alert. The list must not be empty, and an index must
        // lie within it. The alert stays in the list, so dismissing it twice runs its callback
        // twice.
        const Alert& alert = index < 0 ? alerts.last() : alerts.at(index);
        if (alert.onDismiss)
            alert.onDismiss(alert.commandCode);
    }

    // The moves as "kind:class" texts, for compact comparisons.
    QStringList moveList() const
    {
        QStringList list;
        for (const Move& move : moves)
            list.append(move.kind + QLatin1Char(':') + move.className);
        return list;
    }

    // Returns the condition's value at the end, so false means the budget ran out first.
    static bool runUntil(const std::function<bool()>& condition, int budgetMs = 10000)
    {
        return EventLoop::runUntil(condition, budgetMs);
    }
    static void drain() { EventLoop::drain(); }

    QList<Move> moves;
    QList<Alert> alerts;
};
