#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The loopback gateway's wire form: one JSON object per line, {"number": ..., "text": ...}. From the
// client the number is the destination; from the gateway it is the sender. Both ends read through
// LoopbackFrameReader, so a peer that floods or garbles the socket cannot grow a buffer without bound.
struct LoopbackFrame {
    QString number;
    QString text;

    QByteArray encode() const;
    // Nothing for a line that is not such an object with two text members.
    static std::optional<LoopbackFrame> decode(const QByteArray& line);
};

// Splits the bytes of a stream into frames.
class LoopbackFrameReader
{
public:
    // Longest line accepted; a longer one is refused whole and reading stops.
    static constexpr qsizetype maxLineBytes = 64 * 1024;

    // Appends bytes; false once the stream has broken the limit (the caller drops the peer).
    bool append(const QByteArray& bytes);
    // The next complete frame; lines that do not decode are skipped.
    std::optional<LoopbackFrame> next();
    bool broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};
