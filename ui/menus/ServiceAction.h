#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What a tap on a menu service decided, once the request fields the service needs are written: the
// screen to open next (or none), and the one thing some services do besides.
struct ServiceAction {
    enum class Kind {
        nothing,   // no title matched, or the service does nothing in this edition
        open,      // a forward move to nextScreen (hide flag false)
        ibanAlert, // an alert showing `message`, the IBAN computed on the phone; nothing is sent
    };
    enum class Delete { none, card, account };

    Kind kind = Kind::nothing;
    int row = 0; // the dispatch row that acted; 0 when none did
    QString nextScreen;
    std::optional<QVariantMap> params;  // handed to the next screen when set
    bool copy = true;                   // the next screen gets a copy of the request
    Delete deleteRecord = Delete::none; // the stored record removed before the move
    QString message;

    static ServiceAction opening(QString screen)
    {
        ServiceAction action;
        action.kind = Kind::open;
        action.nextScreen = std::move(screen);
        return action;
    }
};
