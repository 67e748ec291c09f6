#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QVariant>

#include "platform/store/StoredField.h"

// A fetch of one record type: every condition is an equality on one attribute, all joined with "and";
// no conditions fetches every record. Results come in store order (the order of insertion).
struct FetchRequest {
    struct Condition {
        QString attribute;
        QVariant value; // an invalid value matches unset attributes
    };

    QString entity;
    // Held inline: nearly every fetch has one condition or none, and a fetch runs for every reply.
    QVarLengthArray<Condition, 2> conditions;
    int batchSize = 0; // a hint only

    FetchRequest& where(const QString& attribute, const QVariant& value)
    {
        conditions.append({attribute, value});
        return *this;
    }
    // By a record's declared field (its class's F struct).
    FetchRequest& where(const StoredField::Info& field, const QVariant& value)
    {
        return where(StoredField::nameOf(field), value);
    }
};
