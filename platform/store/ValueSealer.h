#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Seals sealed-text attributes on their way into the store file and opens them on the way out.
// `context` names the attribute ("Entity.attribute") so that a sealed value only opens where it was
// written.
class ValueSealer
{
public:
    virtual ~ValueSealer() = default;
    virtual std::optional<QString> seal(const QString& plain, const QByteArray& context) const = 0;
    virtual std::optional<QString> open(const QString& sealed, const QByteArray& context) const = 0;
    // Whether a stored text has the sealed form at all (whatever key sealed it): what a column that
    // was once kept in the clear tells its old clear values by. A sealer without a form of its own
    // takes every stored text for sealed.
    virtual bool isSealedForm(const QString& stored) const
    {
        Q_UNUSED(stored);
        return true;
    }
    // The text every stored text of the sealed form begins with, when isSealedForm asks for no more
    // than that beginning; empty when the form says nothing of the kind. Lets the store pass over
    // sealed values without reading each out.
    virtual QString sealedFormPrefix() const { return QString(); }
};
