/*
 * Turns one message into a line of JSON and back, and cuts a byte stream into such lines. A caller
 * hands received bytes to append() and then calls next() until it answers nothing; bytes after the
 * last newline stay in the buffer for the following append(). Once either method meets a line over
 * the limit, the reader stays broken.
 */
#include "platform/telephony/LoopbackFrame.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray LoopbackFrame::encode() const
{
    QJsonObject object;
    object.insert(QStringLiteral("number"), number);
    object.insert(QStringLiteral("text"), text);
    // Compact JSON holds no raw newline, and one inside the text is escaped, so this byte can only
    // mean the end of the frame.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<LoopbackFrame> LoopbackFrame::decode(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue number = object.value(QStringLiteral("number"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    if (!number.isString() || !text.isString())
        return std::nullopt;
    return LoopbackFrame{number.toString(), text.toString()};
}

bool LoopbackFrameReader::append(const QByteArray& bytes)
{
    if (m_broken)
        return false;
    m_buffer.append(bytes);
    // Complete lines are measured as they are read; here only the unfinished last one.
    const qsizetype unfinished = m_buffer.size() - (m_buffer.lastIndexOf('\n') + 1);
    // For "ab\ncd" the size is 5 and the last newline is at 2, so 2 bytes are unfinished. Without
    // a newline lastIndexOf() gives -1 and the whole buffer counts.
    if (unfinished > maxLineBytes) {
        m_buffer.clear();
        m_broken = true;
        return false;
    }
    return true;
}

std::optional<LoopbackFrame> LoopbackFrameReader::next()
{
    for (;;) {
        const qsizetype newline = m_buffer.indexOf('\n');
        if (newline < 0)
            return std::nullopt;
        const QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 1);
        // A long line that arrives together with its newline passes the check in append() and is
        // caught here.
        if (line.size() > maxLineBytes) {
            m_buffer.clear();
            m_broken = true;
            return std::nullopt;
        }
        if (std::optional<LoopbackFrame> frame = LoopbackFrame::decode(line))
            return frame;
    }
}
