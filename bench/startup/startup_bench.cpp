// Whole-process start of cncal --date and of wannianli's first window, beside independent
// programs that do the same job: Debian's `lunar` (the lunar date of one day) and gsimplecal
// (a calendar window), when they are installed; the benchmark says so when they are not.
//
// Each iteration starts our program and the peer one after the other, so that a drift of the
// shared machine falls on both; the counters give the minimum, median and maximum of each and
// of their ratio pair by pair. A window's time runs from the fork to the first window the
// program maps (an X server is needed: DISPLAY, Xvfb does), its resident memory is read a
// moment later, once the first frame is drawn.
//
//   build/bench/startup/startup_bench                       # needs DISPLAY for the windows
//   build/bench/startup/startup_bench --benchmark_filter=Date
//
// STARTUP_BENCH_CNCAL and STARTUP_BENCH_WANNIANLI name other builds of the two programs to time
// (an older build, to compare with), instead of this build's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef CNCAL_BENCH_X11
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A program on PATH, or nullopt.
std::optional<std::string> OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The program to time: this build's, or the one the variable names.
std::string Ours(const char* variable, const char* built) {
    const char* other = std::getenv(variable);
    return other != nullptr && other[0] != '\0' ? other : built;
}

// A clean environment: the user's holiday file and settings are not read, the locale is plain.
std::vector<std::string> Environment() {
    std::vector<std::string> env{
        "PATH=/usr/bin:/bin", "LANG=C.UTF-8", "XDG_DATA_HOME=/nonexistent/xdg-data",
        "XDG_CONFIG_HOME=/nonexistent/xdg-config", "HOME=/nonexistent/home"};
    if (const char* display = std::getenv("DISPLAY"))
        env.push_back(std::string("DISPLAY=") + display);
    return env;
}

// Starts argv with standard output and error to /dev/null; returns the child's pid.
pid_t Start(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const std::vector<std::string> environment = Environment();
        std::vector<char*> env;
        for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
        env.push_back(nullptr);
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    return pid;
}

// Seconds from the fork to the exit of one run.
double RunToExit(const std::vector<std::string>& argv) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv);
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    double At(double q) const {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const long at = std::lround(q * static_cast<double>(sorted.size() - 1));
        return sorted[static_cast<std::size_t>(at)];
    }
};

void Report(benchmark::State& state, const std::string& name, const Figures& f, double scale) {
    state.counters[name + "_min"] = f.At(0) * scale;
    state.counters[name + "_median"] = f.At(0.5) * scale;
    state.counters[name + "_max"] = f.At(1) * scale;
}

// Our run and the peer's, interleaved, each pair timed; per-run figures in ms and the ratio.
template <typename Measure>
void Interleaved(benchmark::State& state, const std::vector<std::string>& ours,
                 const std::vector<std::string>& peer, Measure measure) {
    Figures a, b, ratio;
    measure(ours);  // a run of each first, not counted: the files are in the page cache
    measure(peer);
    for (auto _ : state) {
        const double x = measure(ours);
        const double y = measure(peer);
        a.Add(x);
        b.Add(y);
        ratio.Add(x / y);
        state.SetIterationTime(x);
    }
    Report(state, "ours_ms", a, 1000);
    Report(state, "peer_ms", b, 1000);
    Report(state, "ratio", ratio, 1);
}

void BM_CncalDate_vs_Lunar(benchmark::State& state) {
    const std::optional<std::string> lunar = OnPath("lunar");
    if (!lunar) {
        state.SkipWithError("Debian's lunar is not installed (apt install lunar, for measuring)");
        return;
    }
    Interleaved(state, {Ours("STARTUP_BENCH_CNCAL", CNCAL_EXE), "--date", "2024-02-10"},
                {*lunar, "2024", "2", "10"}, RunToExit);
}
BENCHMARK(BM_CncalDate_vs_Lunar)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

#ifdef CNCAL_BENCH_X11

// Kilobytes resident of a process (VmRSS), 0 when it cannot be read.
double ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

struct WindowRun {
    double seconds = 0;      // fork to the first window mapped
    double residentKiB = 0;  // a moment after
};

// Starts argv and waits for the first top-level window it maps; then reads its memory and
// ends it.
std::optional<WindowRun> RunToFirstWindow(Display* display, const std::vector<std::string>& argv) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);  // nothing mapped before this run counts
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv);
    std::optional<WindowRun> run;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!run && Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !run) {
                run = WindowRun{std::chrono::duration<double>(Clock::now() - start).count(), 0};
            }
        }
        if (!run) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first frame drawn
        run->residentKiB = ResidentKiB(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

void BM_WannianliFirstWindow_vs_Gsimplecal(benchmark::State& state) {
    const std::optional<std::string> gsimplecal = OnPath("gsimplecal");
    if (!gsimplecal) {
        state.SkipWithError("gsimplecal is not installed (apt install gsimplecal, for measuring)");
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no X display (set DISPLAY, for instance to an Xvfb server)");
        return;
    }
    const std::string ours = Ours("STARTUP_BENCH_WANNIANLI", WANNIANLI_EXE);
    Figures memoryOurs, memoryPeer;
    bool failed = false;
    const auto measure = [&](const std::vector<std::string>& argv) {
        const std::optional<WindowRun> run = RunToFirstWindow(display, argv);
        if (!run) {
            failed = true;
            return 1.0;
        }
        (argv[0] == ours ? memoryOurs : memoryPeer).Add(run->residentKiB / 1024);
        return run->seconds;
    };
    Interleaved(state, {ours}, {*gsimplecal}, measure);
    XCloseDisplay(display);
    if (failed) {
        state.SkipWithError("a program mapped no window within 20 s");
        return;
    }
    Report(state, "ours_MiB", memoryOurs, 1);
    Report(state, "peer_MiB", memoryPeer, 1);
}
BENCHMARK(BM_WannianliFirstWindow_vs_Gsimplecal)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
