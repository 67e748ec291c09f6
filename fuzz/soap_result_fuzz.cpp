// The web service's answer: the reply message is read from any bytes without a fault, and a text that
// went through the envelope's escaping comes back out of a result element unchanged.
#include "fuzz/FuzzSupport.h"
#include "transport/DirectNotifyCall.h"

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
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> result = DirectNotifyCall::extractResult(bytes);
    if (result && result->size() > bytes.size())
        abort(); // decoding never makes the text longer than the answer

    const QString text = QString::fromUtf8(bytes);
    const QString escaped = DirectNotifyCall::xmlEscape(text);
    if (escaped.contains(u'<') || escaped.contains(u'>'))
        abort(); // an escaped value can never open or close an element
    if (DirectNotifyCall::xmlUnescape(escaped) != text)
        abort();
    const QByteArray answer = "<r><DirectNotifyResult>" + escaped.toUtf8() + "</DirectNotifyResult></r>";
    if (DirectNotifyCall::extractResult(answer) != text)
        abort();
    return 0;
}
