// A phone photo of a bill opened in the barcode reader: a 12 MP and a 48 MP JPEG photo holding the
// bill's Code 128 barcode, and a small picture as the yardstick of the reader's own memory, each read
// in a whole process of its own (the reader screen in an offscreen window, the photo picked in its
// file dialog, until the bill form is asked for), alternating in one run. Per photo: the time from the
// pick to the form, the longest time the screen's event loop went without running meanwhile (a 1 ms
// timer's longest gap), and the process's peak resident memory (wait4's ru_maxrss). Medians are
// printed with the bars: under 50 ms without running, the 48 MP photo under 150 MB.
//
//     barcode_photo_bench [runs]   (default 5; the first run of each photo is a warm-up, not counted)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ScreenStack.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/TestApplication.h"
#include "ui/bills/ReaderSampleViewController.h"
#include "ui/common/Navigate.h"

namespace
{

const char* const billBarcode = "12345678901250000002530495";

struct Photo {
    const char* name;
    int width;
    int height;
};
const Photo photos[] = {{"2 MP yardstick", 1600, 1200}, {"12 MP", 4000, 3000}, {"48 MP", 8000, 6000}};

// The reader's router: the bill form asked for is the end of the read.
class ArrivalNavigate : public Navigate
{
public:
    using Navigate::Navigate;
    void navigateToViewController(const QString& className, bool, bool, const QVariantMap&) override
    {
        arrived = className;
    }
    QString arrived;
};

void setUpProcess(int& argc, char** argv, std::unique_ptr<QApplication>& app)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("HALVORA_RESOURCES"))
        qputenv("HALVORA_RESOURCES", HLV_RESOURCE_DIR);
    app = std::make_unique<QApplication>(argc, argv);
}

// In a process of its own, so that the photos' making leaves no memory in the readers' figures.
int makePhotos(const QString& folder)
{
    for (const Photo& photo : photos) {
        const QString made = BarcodeImages::makePhoto(folder, QString::number(photo.width),
                                                      QSize(photo.width, photo.height), QLatin1String(billBarcode));
        if (made.isEmpty()) {
            std::fprintf(stderr, "the %s photo could not be made\n", photo.name);
            return 1;
        }
    }
    return 0;
}

// One read; prints "seconds longest-stall-ms" on stdout.
int readPhoto(const QString& path)
{
    TestApplication run;
    run.start();
    ScreenStack screens(run.app());
    auto* reader = new ReaderSampleViewController(run.app());
    auto router = std::make_shared<ArrivalNavigate>(run.app());
    router->getCommandRequestInfo().setType(12);
    router->getCommandRequestInfo().setCommand(103);
    reader->setNavigateDelegate(router);
    reader->setCameraSource(nullptr);
    reader->setFileChooser(
        [path](QWidget*, const QString&, std::function<void(const QString&)> chosen) { chosen(path); });
    screens.navigation->push(reader, false);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longestStall = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastTurn);
        lastTurn = now;
    });
    clock.start();
    turns.start();
    lastTurn = clock.nsecsElapsed();
    reader->openFileTapped();
    while (router->arrived.isEmpty() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 took = clock.nsecsElapsed();
    longestStall = std::max(longestStall, took - lastTurn);
    turns.stop();
    if (router->arrived != QLatin1String("BillPaymentViewController")) {
        std::fprintf(stderr, "%s: the reader did not open the bill form\n", qPrintable(path));
        return 1;
    }
    std::printf("%.6f %.3f\n", double(took) / 1e9, double(longestStall) / 1e6);
    return 0;
}

struct Run {
    double seconds = 0;
    double stallMs = 0;
    double peakMB = 0;
};

int runChild(const char* self, const std::vector<std::string>& args, std::string* output)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<int>(usage.ru_maxrss * 1024 / 1000000); // megabytes
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--make") {
        std::unique_ptr<QApplication> app;
        setUpProcess(argc, argv, app);
        return makePhotos(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && std::string(argv[1]) == "--read") {
        std::unique_ptr<QApplication> app;
        setUpProcess(argc, argv, app);
        return readPhoto(QString::fromLocal8Bit(argv[2]));
    }
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 5;
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/halvora-barcode-bench-XXXXXX"));
    std::string ignored;
    const std::string where = folder.path().toStdString();
    if (!folder.isValid() || runChild(argv[0], {"--make", where}, &ignored) < 0) {
        std::fprintf(stderr, "the photos could not be made\n");
        return 1;
    }
    std::vector<std::vector<Run>> results(std::size(photos));
    for (int i = 0; i <= runs; ++i) {
        for (std::size_t p = 0; p < std::size(photos); ++p) {
            const std::string path = where + "/" + std::to_string(photos[p].width) + ".jpg";
            std::string output;
            const int peak = runChild(argv[0], {"--read", path}, &output);
            Run run;
            if (peak < 0 || std::sscanf(output.c_str(), "%lf %lf", &run.seconds, &run.stallMs) != 2) {
                std::fprintf(stderr, "the %s photo was not read\n", photos[p].name);
                return 1;
            }
            run.peakMB = peak;
            if (i > 0)
                results[p].push_back(run);
        }
    }
    std::printf("%d runs a photo, medians (min-max)\n", runs);
    std::printf("%-18s %16s %22s %18s\n", "photo", "pick to form (s)", "longest stall (ms)", "peak memory (MB)");
    bool withinBars = true;
    for (std::size_t p = 0; p < std::size(photos); ++p) {
        std::vector<double> seconds, stalls, peaks;
        for (const Run& run : results[p]) {
            seconds.push_back(run.seconds);
            stalls.push_back(run.stallMs);
            peaks.push_back(run.peakMB);
        }
        const auto [quickest, slowest] = std::minmax_element(seconds.begin(), seconds.end());
        const auto [lowStall, highStall] = std::minmax_element(stalls.begin(), stalls.end());
        std::printf("%-18s %7.3f (%.2f-%.2f) %9.1f (%.0f-%.0f) %18.0f\n", photos[p].name, median(seconds), *quickest,
                    *slowest, median(stalls), *lowStall, *highStall, median(peaks));
        if (p > 0 && median(stalls) >= 50)
            withinBars = false;
        if (photos[p].width == 8000 && median(peaks) >= 150)
            withinBars = false;
    }
    std::printf("bars (stall under 50 ms; 48 MP under 150 MB): %s\n", withinBars ? "met" : "NOT met");
    return 0;
}
