#pragma once

#include <QStringList>

#include "platform/ui/barcode/BarcodeSource.h"

// A source that reads what a test tells it to: the camera of a machine without one. While
// started, read() delivers one text as a camera's frame would; unavailable() makes it a missing camera.
class ScriptedBarcodeSource : public BarcodeSource
{
public:
    explicit ScriptedBarcodeSource(bool available = true) : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    bool start(Delivery deliver, Failure failed) override
    {
        if (!m_available)
            return false;
        m_deliver = std::move(deliver);
        m_failed = std::move(failed);
        m_started = true;
        ++m_starts;
        return true;
    }
    void stop() override { m_started = false; }

    // Delivers the text now when started; false when stopped (nothing is delivered).
    bool read(const QString& data)
    {
        if (!m_started || !m_deliver)
            return false;
        m_deliver(data);
        return true;
    }
    // The source fails as a camera unplugged while reading would.
    void fail()
    {
        if (m_started && m_failed) {
            m_started = false;
            m_failed();
        }
    }
    bool isStarted() const { return m_started; }
    int starts() const { return m_starts; }

private:
    bool m_available;
    bool m_started = false;
    int m_starts = 0;
    Delivery m_deliver;
    Failure m_failed;
};
