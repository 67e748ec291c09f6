#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "edition/EditionSettings.h"
#include "ui/menus/ServiceAction.h"

class CommandRequestInfo;

// The dispatch of the card and account service menus, as plain data: each row a title key and what
// choosing it writes into the request and opens. A tapped item's title is compared with the texts of
// the rows' title keys in their order; the first equal one acts and nothing after it is tried. So
// two keys with the same text in a language both act as the earlier row.
class ServiceActionTable
{
public:
    using TextLookup = std::function<QString(const QString& key)>;

    struct Row {
        int number; // the row's place in the whole table, from 1
        QString titleKey;
        // Writes the request's fields and says what follows.
        std::function<ServiceAction(CommandRequestInfo& request)> apply;
    };

    // The PIN step, the screen that most services hand their request to.
    static inline const QString pinScreen = QStringLiteral("PasswordViewController");

    // The rows in dispatch order for the edition; a row the edition passes over is not among them.
    static QList<Row> rows(const EditionSettings& settings);

    // Runs the first row whose title text equals the tapped title; nothing when none does.
    static ServiceAction dispatch(const QList<Row>& rows, const QString& tappedTitle, const TextLookup& text,
                                  CommandRequestInfo& request);
    static ServiceAction dispatch(const QString& tappedTitle, const TextLookup& text, const EditionSettings& settings,
                                  CommandRequestInfo& request)
    {
        return dispatch(rows(settings), tappedTitle, text, request);
    }
};
