// Start-up: the client started to its first painted screen and closed, against a bare Qt Widgets
// window shown and closed the same way, each a whole process, alternating in one run. Wall time
// from fork to exit and peak resident memory (wait4's ru_maxrss) of each run; medians and their
// ratios are printed. A second yardstick, the bare window with the first screen's two words on two
// buttons, shows how much of the difference is the cost of painting text at all.
//
//     startup_bench [runs] [client]   (runs: default 15; the first run of each is a warm-up and not
//                                      counted; client: another build of the client program, which must
//                                      sit where it finds its resources, e.g. beside the built one)
//
// Both run offscreen with a home of their own in a temporary folder; the client's store is made on
// the warm-up run, so the counted runs are ordinary starts.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct Run {
    double seconds;
    long peakKiB;
};

Run runOnce(const char* program, const std::string& home)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HALVORA_EXIT_AFTER_FIRST_PAINT", "1", 1);
        setenv("HALVORA_SMS_BACKEND", "loopback", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        std::freopen("/dev/null", "w", stderr);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start and end cleanly\n", program);
        std::exit(1);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss};
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class T> std::pair<T, T> range(const std::vector<T>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    char homeTemplate[] = "/tmp/halvora-startup-XXXXXX";
    const char* home = mkdtemp(homeTemplate);
    if (!home) {
        std::perror("mkdtemp");
        return 1;
    }
    const char* programs[] = {argc > 2 ? argv[2] : HLV_CLIENT_PROGRAM, HLV_BARE_WINDOW_PROGRAM,
                              HLV_TEXT_WINDOW_PROGRAM};
    constexpr int count = 3;
    std::vector<double> seconds[count];
    std::vector<long> peaks[count];
    for (int i = 0; i <= runs; ++i) {
        for (int p = 0; p < count; ++p) {
            const Run run = runOnce(programs[p], home);
            if (i == 0)
                continue; // warm-up
            seconds[p].push_back(run.seconds);
            peaks[p].push_back(run.peakKiB);
        }
    }
    std::printf("%-24s %10s %14s   %s\n", "", "median ms", "peak RSS MiB", "spread: ms, MiB (min-max)");
    const char* names[] = {"client", "bare window", "window with the words"};
    for (int p = 0; p < count; ++p) {
        const auto [fastest, slowest] = range(seconds[p]);
        const auto [lowest, highest] = range(peaks[p]);
        std::printf("%-24s %10.1f %14.1f   %.1f-%.1f, %.1f-%.1f\n", names[p], median(seconds[p]) * 1000,
                    median(peaks[p]) / 1024.0, fastest * 1000, slowest * 1000, lowest / 1024.0, highest / 1024.0);
    }
    const auto ratio = [&](const char* name, int p, int to) {
        std::printf("%-24s %10.2fx %13.2fx\n", name, median(seconds[p]) / median(seconds[to]),
                    static_cast<double>(median(peaks[p])) / static_cast<double>(median(peaks[to])));
    };
    ratio("client / bare window", 0, 1);
    ratio("words / bare window", 2, 1);
    ratio("client / words", 0, 2);
    std::printf("(%d runs each, alternating, after one warm-up run)\n", runs);
    const std::string cleanup = std::string("rm -rf '") + home + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
