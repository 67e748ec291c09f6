#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a drop-down offers and which entry is chosen, as a form model reads it.
struct ListChoice {
    QStringList entries;
    int index = 0;

    // The chosen entry; none when the list is empty or the index outside it.
    std::optional<QString> chosen() const
    {
        if (index < 0 || index >= entries.size())
            return std::nullopt;
        return entries.at(index);
    }
};
