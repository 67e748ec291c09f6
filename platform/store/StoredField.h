#pragma once

#include <atomic>
#include <memory>

#include "platform/store/ObjectModel.h"

// One attribute of a record type, declared once in its record class (a `F` struct beside the
// accessors, and the class's `fields` list the store's model is built from). Its type says the
// attribute's kind, so the accessors read and write it only as that kind, and a look-up or accessor
// that names an attribute the record does not declare does not compile.
namespace StoredField
{

struct Info {
    const char* name;
    AttributeKind kind;
    // Where the declared field keeps its position in its record type (see Of::at).
    std::atomic<int>* at = nullptr;
    bool clearBefore = false; // see SealedSinceClear
    // Where the declared field keeps its name as a text, made on first use (see Of::text).
    std::atomic<const QString*>* text = nullptr;
};

// The field's name as a text, made once for the field: look-ups by field ask for it on every call.
inline QString nameOf(const Info& field)
{
    if (!field.text)
        return QLatin1String(field.name);
    const QString* made = field.text->load(std::memory_order_acquire);
    if (!made) {
        // Kept for the process's life, as the field is.
        const QString* fresh = new QString(QLatin1String(field.name));
        if (field.text->compare_exchange_strong(made, fresh, std::memory_order_acq_rel))
            made = fresh;
        else
            delete fresh;
    }
    return *made;
}

template <AttributeKind Kind, bool ClearBefore = false> struct Of {
    constexpr Of(const char* n) : name(n) {}

    const char* name;
    // The field's position in its record type, written when a store's model is built from the
    // record's field list, so that a read goes straight to its value instead of looking for its name
    // among the record's attributes. -1 until then (a read then looks the name up).
    mutable std::atomic<int> at{-1};
    mutable std::atomic<const QString*> text{nullptr};

    constexpr operator Info() const { return {name, Kind, &at, ClearBefore, &text}; }
};

// The record type of a record class T, from its own field list (T::fields, T::entityName); each
// field learns its position in it. Every type built from the list gives a field the same position.
template <class T> EntityDescription entityOf()
{
    EntityDescription entity{QLatin1String(T::entityName), {}, [] { return std::make_shared<T>(); }};
    for (const Info& field : T::fields) {
        field.at->store(int(entity.attributes.size()), std::memory_order_relaxed);
        entity.attributes.append({QLatin1String(field.name), field.kind, field.at, field.clearBefore});
    }
    return entity;
}

using Integer = Of<AttributeKind::Integer>;
using Flag = Of<AttributeKind::Boolean>;
using Bytes = Of<AttributeKind::Bytes>;
using Text = Of<AttributeKind::Text>;
using Sealed = Of<AttributeKind::SealedText>;

// Sealed text in a column that stores of earlier releases kept in the clear: such clear values are
// sealed in place when the store opens (ObjectContext::sealClearValues), and read like any other.
using SealedSinceClear = Of<AttributeKind::SealedText, true>;

} // namespace StoredField
