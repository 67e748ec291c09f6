#pragma once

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
    bool clearBefore = false; // see SealedSinceClear
};

template <AttributeKind Kind> struct Of {
    const char* name;
    constexpr operator Info() const { return {name, Kind}; }
};

using Integer = Of<AttributeKind::Integer>;
using Flag = Of<AttributeKind::Boolean>;
using Bytes = Of<AttributeKind::Bytes>;
using Text = Of<AttributeKind::Text>;
using Sealed = Of<AttributeKind::SealedText>;

// Sealed text in a column that stores of earlier releases kept in the clear: such clear values are
// sealed in place when the store opens (ObjectContext::sealClearValues), and read like any other.
struct SealedSinceClear {
    const char* name;
    constexpr operator Info() const { return {name, AttributeKind::SealedText, true}; }
};

} // namespace StoredField
