#include "platform/ui/barcode/CameraBarcodeSource.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>

#include <zbar.h>

#include "platform/ui/barcode/BarcodeDecoder.h"

// zbar's C interface sits in its namespace when read by a C++ compiler.
using namespace zbar;

CameraBarcodeSource::CameraBarcodeSource(QString device)
    : m_device(device.isEmpty() ? firstVideoDevice() : std::move(device))
{
}

CameraBarcodeSource::~CameraBarcodeSource()
{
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
    m_deliver = std::move(deliver);
    m_failed = std::move(failed);
    m_stopping = false;
    ++m_reading;
    m_thread = std::thread([this]() { run(); });
    return true;
}

void CameraBarcodeSource::stop()
{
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
    zbar_video_t* video = zbar_video_create();
    if (!video) {
        post(QString(), true);
        return;
    }
    const QByteArray device = m_device.toLocal8Bit();
    if (zbar_video_open(video, device.constData()) < 0 || zbar_negotiate_format(video, nullptr) < 0 ||
        zbar_video_enable(video, 1) < 0) {
        qWarning().noquote() << "error is" << "the camera could not be opened" << m_device;
        zbar_video_destroy(video);
        post(QString(), true);
        return;
    }
    const unsigned long y800 = zbar_fourcc('Y', '8', '0', '0');
    while (!m_stopping) {
        zbar_image_t* frame = zbar_video_next_image(video);
        if (!frame) {
            if (!m_stopping) {
                qWarning().noquote() << "error is" << "the camera stopped giving frames" << m_device;
                post(QString(), true);
            }
            break;
        }
        zbar_image_t* grey = zbar_image_convert(frame, y800);
        zbar_image_destroy(frame);
        if (!grey)
            continue;
        const int width = static_cast<int>(zbar_image_get_width(grey));
        const int height = static_cast<int>(zbar_image_get_height(grey));
        const QString data = BarcodeDecoder::firstSymbolData(static_cast<const uchar*>(zbar_image_get_data(grey)),
                                                             width, height, width);
        zbar_image_destroy(grey);
        if (!data.isEmpty())
            post(data, false);
    }
    zbar_video_enable(video, 0);
    zbar_video_destroy(video);
}
