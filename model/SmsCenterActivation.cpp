/*
 * Works out which SMS-centre numbers a screen offers and which one is marked active, and moves
 * that mark to another number. All three functions read the same smsCenterList, so while the store
 * has records, a position in numberList matches the one activeIndex reports. activate changes the
 * records in memory first, then saves once, and undoes its own changes by hand when that save
 * fails.
 */
#include "model/SmsCenterActivation.h"

#include <QDebug>

#include <utility>
#include <vector>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"

QStringList SmsCenterActivation::numberList(const ApplicationContext& app, EmptyStoreNumbers rule)
{
    const EditionSettings& edition = app.settings;
    QStringList numbers;
    for (const SmsCenterPhoneInfoPtr& center : SmsCenterPhoneBC(app).smsCenterList())
        numbers << center->centerNumber();
    if (!numbers.isEmpty())
        return numbers;
    const bool testBuild = HlvInfo::getVersionType(edition) == QLatin1String("test");
    const QString production = HlvInfo::getSMSProviderProductionNumber(edition);
    const QString test = HlvInfo::getSMSProviderTestNumber(edition);
    if (rule == EmptyStoreNumbers::ByBuildType)
        return {testBuild ? test : production};
    numbers << production;
    // The edition can give one number for both, which would otherwise be listed twice.
    if (testBuild && test != production)
        numbers << test;
    return numbers;
}

int SmsCenterActivation::activeIndex(const ApplicationContext& app)
{
    const QList<SmsCenterPhoneInfoPtr> centers = SmsCenterPhoneBC(app).smsCenterList();
    for (int i = 0; i < centers.size(); ++i) {
        if (centers.at(i)->isActive())
            return i;
    }
    // Three records with none active give 3, one past the last index.
    return static_cast<int>(centers.size());
}

bool SmsCenterActivation::activate(const ApplicationContext& app, const QString& number)
{
    SmsCenterPhoneBC store(app);
    ObjectContext* context = store.managedObjectContext();
    if (!context || !context->isOpen()) {
        qWarning().noquote() << "error is"
                             << "the store is not open"
                             << "activate";
        return false;
    }
    const QList<SmsCenterPhoneInfoPtr> centers = store.smsCenterList();
    SmsCenterPhoneInfoPtr chosen;
    for (const SmsCenterPhoneInfoPtr& center : centers) {
        if (center->centerNumber() == number)
            chosen = center; // the last one of that number
    }
    // What to put back should the save fail.
    std::vector<std::pair<SmsCenterPhoneInfoPtr, bool>> before;
    for (const SmsCenterPhoneInfoPtr& center : centers) {
        // When no record matched, chosen is null and this is false for every record, so the old
        // mark is cleared before the new record is added.
        const bool active = center == chosen;
        if (center->isActive() != active) {
            before.emplace_back(center, center->isActive());
            center->setIsActive(active);
        }
    }
    SmsCenterPhoneInfoPtr added;
    if (!chosen) {
        // Read before the insert, so the new record, still without an id, cannot affect the
        // result: a highest id of 4 gives 5.
        const qint32 id = store.maxIdWithEntityName(QLatin1String(SmsCenterPhoneInfo::entityName),
                                                    QLatin1String(SmsCenterPhoneInfo::F::smsCenterPhoneInfoId.name));
        added = context->insert<SmsCenterPhoneInfo>();
        if (!added) {
            for (auto& [center, active] : before)
                center->setIsActive(active);
            qWarning().noquote() << "error is"
                                 << "no record could be made"
                                 << "activate";
            return false;
        }
        added->setSmsCenterPhoneInfoId(id + 1);
        added->setCenterNumber(number);
        added->setIsActive(true);
    }
    // Choosing the number that is already the only active one changes no flag, so with nothing
    // else pending this returns true without a write.
    if (!context->hasChanges() || context->save())
        return true;
    for (auto& [center, active] : before)
        center->setIsActive(active);
    // Left in the context, the unsaved record could reach the file with a later save.
    if (added)
        context->remove(added);
    qWarning().noquote() << "error is"
                         << "the active number could not be saved"
                         << "activate";
    return false;
}
