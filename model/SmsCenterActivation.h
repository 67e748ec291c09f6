#pragma once

#include <QString>
#include <QStringList>

#include "model/SmsCenterPhoneBC.h"

#include "model/ApplicationContext.h"

// Which SMS-centre number is the active one: the rules every screen that lets the user choose it
// shares (the bank-number screen of the settings and the number-list send-type screen).
//
// activate() changes every flag in one save, so the file never holds two active numbers, nor none
// after a failure part-way. When no stored record has the chosen number (the list then came from the
// edition's numbers because the store held none), the number is stored as a new active record.
class SmsCenterActivation
{
public:
    // The numbers offered when the store holds none: the bank-number screen lists the production
    // number and, in a "test" build, the test number after it when the two differ; the send-type
    // screen lists one number, the test number in a "test" build and the production number otherwise.
    enum class EmptyStoreNumbers { ProductionThenTest, ByBuildType };

    // The stored numbers in store order; the edition's numbers when the store holds none.
    static QStringList numberList(const ApplicationContext& app, EmptyStoreNumbers rule);
    // The index of the first active stored record; the count of records when none is active (an index
    // outside the list, which selects nothing).
    static int activeIndex(const ApplicationContext& app);
    // Makes the number the only active one. True once the file holds it; false (after a log line)
    // when the save failed, in which case the records are as they were before the call.
    static bool activate(const ApplicationContext& app, const QString& number);
};
