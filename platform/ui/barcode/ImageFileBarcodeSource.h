#pragma once

#include "platform/ui/barcode/BarcodeSource.h"

// A picture of a bill (a photo, a screenshot) in an image file: one read, at once, of the first
// barcode in it ("" when the file is no readable image or holds no barcode). Without the barcode
// module nothing is delivered: the failure is told and start() is false.
class ImageFileBarcodeSource : public BarcodeSource
{
public:
    explicit ImageFileBarcodeSource(QString path) : m_path(std::move(path)) {}

    bool isAvailable() const override { return true; }
    bool start(Delivery deliver, Failure failed) override;
    void stop() override {}

private:
    QString m_path;
};
