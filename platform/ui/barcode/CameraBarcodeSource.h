#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

#include "platform/ui/barcode/BarcodeModule.h"
#include "platform/ui/barcode/BarcodeSource.h"

// A camera through zbar's own video support (V4L2, in the barcode module, loaded by the first start).
// Frames are read and decoded on a thread of the source's own, never the main thread; each frame with
// a barcode is posted back to the main thread and delivered there, until stop(). A frame without one
// is not delivered. Without the module the source does not start.
class CameraBarcodeSource : public BarcodeSource
{
public:
    // The video device to read; without one, the first of /dev/video0 to /dev/video9 that exists.
    explicit CameraBarcodeSource(QString device = QString());
    ~CameraBarcodeSource() override;

    CameraBarcodeSource(const CameraBarcodeSource&) = delete;
    CameraBarcodeSource& operator=(const CameraBarcodeSource&) = delete;

    QString device() const { return m_device; }

    bool isAvailable() const override;
    bool start(Delivery deliver, Failure failed) override;
    void stop() override;

    static QString firstVideoDevice();

private:
    void run();
    void post(const QString& data, bool failure);

    QString m_device;
    BarcodeModule::Module* m_module = nullptr;
    Delivery m_deliver;
    Failure m_failed;
    std::atomic<bool> m_stopping{false};
    // Each start() is a new reading: a post of an earlier one that is still queued is dropped.
    std::atomic<unsigned> m_reading{0};
    std::thread m_thread;
    // Posts from the reading thread land here, on the main thread; gone with the source, so a post
    // that arrives after it is dropped.
    QObject m_mainThread;
};
