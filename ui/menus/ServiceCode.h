#pragma once

#include <QSet>
#include <QString>

// The services the bank offers for one stored card or account, as it listed them when the record was
// registered or updated: parts separated by ";", of which only the first two characters count (the
// code); anything after them is ignored and a shorter part is skipped. An empty text holds no codes.
namespace ServiceCode
{

// Every code of the text, each once, whatever their order.
QSet<QString> codesIn(const QString& services);

} // namespace ServiceCode
