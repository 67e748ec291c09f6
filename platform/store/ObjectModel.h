#pragma once

#include <QList>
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
};

// One record type: its name (also its table), its attributes in declared order and how to make an
// object of its class.
struct EntityDescription {
    QString name;
    QList<AttributeDescription> attributes;
    std::function<std::shared_ptr<StoredObject>()> make;

    // Position of the attribute, or -1.
    int indexOf(const QString& attribute) const;
};

// The record types of one store.
class ObjectModel
{
public:
    // Names must be plain identifiers (letters, digits, "_"); a bad name is refused and logged.
    bool addEntity(EntityDescription entity);
    const EntityDescription* entity(const QString& name) const;
    const QList<EntityDescription>& entities() const { return m_entities; }

    static bool isPlainIdentifier(const QString& name);

private:
    QList<EntityDescription> m_entities;
};
