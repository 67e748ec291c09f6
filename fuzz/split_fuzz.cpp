// The text split behind parameters, informations and reply fields: the first byte picks the
// delimiter's length (0 to 3 characters), the rest is the delimiter and the text.
#include "fuzz/FuzzSupport.h"
#include "protocol/CommandInfo.h"
#include "util/Strings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const qsizetype delimiterLength = std::min<qsizetype>(data[0] % 4, all.size());
    const QString delimiter = all.left(delimiterLength);
    const QString text = all.mid(delimiterLength);

    const QStringList parts = Strings::split(text, delimiter);
    if (parts.isEmpty())
        abort(); // the split always gives at least one element
    if (!delimiter.isEmpty() && delimiter.size() == 1 && parts.size() != text.count(delimiter) + 1)
        abort(); // one element more than there are delimiters

    CommandInfo command;
    command.setChrSpltr(delimiter);
    command.setParameters(text);
    command.addParameter(text.left(3));
    // Every index was read from one split; a look-up splits again, so only the edges are asked for.
    const QStringList fields = command.getParametersArray();
    for (const qsizetype i : {qsizetype(-1), qsizetype(0), fields.size() - 1, fields.size(), fields.size() + 1})
        (void)command.getPatameter(int(i));
    return 0;
}
