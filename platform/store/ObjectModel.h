#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class StoredObject;

// What one attribute holds. Sealed text is text that the store keeps only in sealed form in its file
// (see ValueSealer); it cannot be queried.
enum class AttributeKind { Integer, Boolean, Bytes, Text, SealedText };

struct AttributeDescription {
    QString name;
    AttributeKind kind;
    // The position slot of the record class's declared field this attribute was built from (a
    // StoredField::Of's `at`); null for an attribute described by name only.
    const void* field = nullptr;
    // Sealed text that earlier stores may still hold in the clear (sealed in place on opening).
    bool clearBefore = false;
};

// One record type: its name (also its table), its attributes in declared order and how to make an
// object of its class.
struct EntityDescription {
    QString name;
    QList<AttributeDescription> attributes;
    std::function<std::shared_ptr<StoredObject>()> make;

    // Position of the attribute, or -1.
    int indexOf(const QString& attribute) const;
    int indexOf(QLatin1String attribute) const;
};

// The record types of one store.
class ObjectModel
{
public:
    // Names must be plain identifiers (letters, digits, "_"); a bad name is refused and logged.
    bool addEntity(EntityDescription entity);
    const EntityDescription* entity(const QString& name) const;
    const QList<EntityDescription>& entities() const { return m_entities; }

    // An attribute the store keeps an index on (its look-ups must not slow down as the table grows).
    // The index is named "<entity>_<attribute>"; it is made in every file opened, new or not.
    bool addIndex(const QString& entity, const QString& attribute);
    const QList<QPair<QString, QString>>& indexes() const { return m_indexes; }

    static bool isPlainIdentifier(const QString& name);

private:
    QList<EntityDescription> m_entities;
    QList<QPair<QString, QString>> m_indexes;
};
