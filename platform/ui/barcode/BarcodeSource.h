#pragma once

#include <QString>

#include <functional>

// Where a barcode read comes from: an image file, a camera, a script in tests. Whatever the source,
// its reads reach the one delivery the reader gives it, on the main thread, so the reader has a single
// path from a read to the form.
class BarcodeSource
{
public:
    // One read: the first symbol's data, "" when the source looked and found no barcode.
    using Delivery = std::function<void(const QString& data)>;
    // The source stopped without a read it can give (a camera that went away or could not be opened).
    using Failure = std::function<void()>;

    virtual ~BarcodeSource() = default;

    // Whether the source can read on this machine now (a camera that is there).
    virtual bool isAvailable() const = 0;
    // Starts reading; false when the source cannot start. A source that reads repeatedly (a camera)
    // delivers every read until stop().
    virtual bool start(Delivery deliver, Failure failed) = 0;
    // Stops reading; nothing is delivered after it returns. Stopping a stopped source does nothing.
    virtual void stop() = 0;
};
