#pragma once

#include <QString>

#include <memory>

#include "platform/store/ObjectModel.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/ValueSealer.h"

// What a context shares with the records it read, which may outlive it: whether it stopped after a
// failure, and where a failure goes.
struct StoreReadState {
    StoreFailure failure;
    QString path;
    bool failed = false;

    // A read error: logged and handed to the failure handler once; from then on the context reads and
    // writes nothing more.
    void readFailed(const QString& error, const QString& detail)
    {
        const bool first = !failed;
        failed = true;
        if (first)
            failure.fatal(error, detail);
    }
};

// How the sealed values of a fetched record open on their first read: with the sealer the context had
// at the fetch (as the values would have opened then), failures going to the context's state.
struct SealedOpening {
    std::shared_ptr<const ValueSealer> sealer;
    std::shared_ptr<StoreReadState> state;
};

// What a sealed value is sealed to ("Entity.attribute"), so that it only opens where it was written.
inline QByteArray sealedValueContext(const EntityDescription& entity, const AttributeDescription& attribute)
{
    return (entity.name + QLatin1Char('.') + attribute.name).toUtf8();
}
