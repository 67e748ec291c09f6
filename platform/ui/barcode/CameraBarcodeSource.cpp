#include "platform/ui/barcode/CameraBarcodeSource.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>

#include "platform/ui/barcode/BarcodeModule.h"

CameraBarcodeSource::CameraBarcodeSource(QString device)
    : m_device(device.isEmpty() ? firstVideoDevice() : std::move(device))
{
}

CameraBarcodeSource::~CameraBarcodeSource()
{
    // Destroying a joinable std::thread terminates the program, and run() uses this object's
    // members.
    stop();
}

QString CameraBarcodeSource::firstVideoDevice()
{
    for (int i = 0; i < 10; ++i) {
        const QString path = QStringLiteral("/dev/video%1").arg(i);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool CameraBarcodeSource::isAvailable() const
{
    if (m_device.isEmpty())
        return false;
    const QFileInfo info(m_device);
    return info.exists() && info.isReadable();
}

bool CameraBarcodeSource::start(Delivery deliver, Failure failed)
{
    if (m_thread.joinable() || !isAvailable())
        return false;
    // Loaded here, on the main thread, before the reading thread needs it.
    QString reason;
    m_module = BarcodeModule::load(&reason);
    if (!m_module) {
        qWarning().noquote() << "error is"
                             << "no barcode reader:" << reason;
        return false;
    }
    m_deliver = std::move(deliver);
    m_failed = std::move(failed);
    m_stopping = false;
    ++m_reading;
    m_thread = std::thread([this]() { run(); });
    return true;
}

void CameraBarcodeSource::stop()
{
    // Set before the join, which would otherwise wait for a loop that still has frames to read.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CameraBarcodeSource::post(const QString& data, bool failure)
{
    const unsigned reading = m_reading;
    QMetaObject::invokeMethod(
        &m_mainThread,
        [this, data, failure, reading]() {
            // m_stopping drops posts that run after stop(); once a new start() has cleared it, the
            // number still drops those of the earlier reading.
            if (m_stopping || reading != m_reading)
                return;
            if (failure) {
                if (m_failed)
                    m_failed();
            } else if (m_deliver) {
                m_deliver(data);
            }
        },
        Qt::QueuedConnection);
}

void CameraBarcodeSource::run()
{
    QString reason;
    std::unique_ptr<BarcodeModule::Camera> camera = m_module->openCamera(m_device.toLocal8Bit(), &reason);
    if (!camera) {
        qWarning().noquote() << "error is" << reason << m_device;
        post(QString(), true);
        return;
    }
    while (!m_stopping) {
        const std::optional<QString> data = camera->nextRead();
        if (!data) {
            if (!m_stopping) {
                qWarning().noquote() << "error is"
                                     << "the camera stopped giving frames" << m_device;
                post(QString(), true);
            }
            break;
        }
        if (!data->isEmpty())
            post(*data, false);
    }
}
