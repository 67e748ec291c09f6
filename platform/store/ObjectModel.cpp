#include "platform/store/ObjectModel.h"

#include <QDebug>

int EntityDescription::indexOf(const QString& attribute) const
{
    const AttributeDescription* const all = attributes.constData();
    for (int i = 0; i < attributes.size(); ++i) {
        if (all[i].name == attribute)
            return i;
    }
    return -1;
}

int EntityDescription::indexOf(QLatin1String attribute) const
{
    // Every accessor of a record comes here (a sort of many records calls it for each comparison):
    // the lengths rule most names out before any text is compared.
    const AttributeDescription* const all = attributes.constData();
    for (int i = 0; i < attributes.size(); ++i) {
        const QString& name = all[i].name;
        if (name.size() == attribute.size() && name == attribute)
            return i;
    }
    return -1;
}

bool ObjectModel::isPlainIdentifier(const QString& name)
{
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

bool ObjectModel::addEntity(EntityDescription entity)
{
    // Table and column names are spliced into SQL, so only plain identifiers of our own model pass.
    bool ok =
        isPlainIdentifier(entity.name) && !entity.attributes.isEmpty() && entity.make && !this->entity(entity.name);
    for (int i = 0; i < entity.attributes.size(); ++i)
        ok = ok && isPlainIdentifier(entity.attributes[i].name) && entity.indexOf(entity.attributes[i].name) == i;
    if (!ok) {
        qWarning("record type %s refused: bad or duplicate name", qPrintable(entity.name));
        return false;
    }
    m_entities.append(std::move(entity));
    return true;
}

bool ObjectModel::addIndex(const QString& entityName, const QString& attribute)
{
    const EntityDescription* described = entity(entityName);
    if (!described || described->indexOf(attribute) < 0) {
        qWarning("index on %s.%s refused: no such attribute", qPrintable(entityName), qPrintable(attribute));
        return false;
    }
    m_indexes.append({entityName, attribute});
    return true;
}

const EntityDescription* ObjectModel::entity(const QString& name) const
{
    for (const EntityDescription& e : m_entities) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}
