#pragma once

#include "model/BaseBC.h"
#include "model/FaxInfo.h"

// Fax numbers the reports are sent to.
class FaxBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id, the number and the title, saved at once; nothing when the save fails.
    [[nodiscard]] FaxInfoPtr saveNewFaxInfoByFaxTitle(const QString& faxTitle, const QString& faxNumber);
    QList<FaxInfoPtr> faxInfoList();
    // Nothing for an empty text, without asking the store.
    QList<FaxInfoPtr> faxInfoListByFaxNumber(const QString& faxNumber);
};
