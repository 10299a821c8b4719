// Shared pieces of the seeded random event tests: the seed and event count (replayable from the
// environment), a small random source, a log of the last events for the failure message, and a
// message handler that keeps warnings out of the output while counting them.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <random>
#include <string>

namespace robust {

// CNCAL_SEED replays a run; without it every run takes a fresh seed (printed by the test).
inline std::uint64_t SeedFromEnvironment() {
    if (const char* text = std::getenv("CNCAL_SEED"); text != nullptr && *text != '\0')
        return std::strtoull(text, nullptr, 0);
    return std::random_device{}() * 0x100000001ull ^ std::random_device{}();
}

// CNCAL_EVENTS overrides the number of events of one run; `fallback` otherwise.
inline long EventCountFromEnvironment(long fallback) {
    if (const char* text = std::getenv("CNCAL_EVENTS"); text != nullptr && *text != '\0') {
        const long count = std::strtol(text, nullptr, 10);
        if (count > 0) return count;
    }
    return fallback;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Uniform in [low, high].
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    std::uint32_t Bits() { return static_cast<std::uint32_t>(engine_()); }
    std::uint64_t Bits64() { return engine_(); }
    // A double that is often odd: NaN, infinities, huge, tiny, negative, or any bit pattern.
    double OddDouble() {
        switch (Int(0, 9)) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();
            case 1:
                return std::numeric_limits<double>::infinity();
            case 2:
                return -std::numeric_limits<double>::infinity();
            case 3:
                return (Chance(50) ? 1 : -1) * std::ldexp(1.0, Int(0, 1023));
            case 4:
                return std::numeric_limits<double>::denorm_min() * Int(-5, 5);
            case 5: {
                const std::uint64_t bits = Bits64();
                double value;
                static_assert(sizeof value == sizeof bits);
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            default:
                // Around the years 1..2100 and a little beyond: -693593 is 0001-01-01.
                return std::uniform_real_distribution<double>(-700000.0, 80000.0)(engine_);
        }
    }
    template <typename Container>
    auto& Pick(Container& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(items)) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

// The last few events, for the failure message.
class EventLog {
public:
    void Add(long index, std::string what) {
        entries_.push_back(std::to_string(index) + ": " + std::move(what));
        if (entries_.size() > 25) entries_.pop_front();
    }
    std::string Text() const {
        std::string text;
        for (const std::string& entry : entries_) text += "  " + entry + "\n";
        return text;
    }

private:
    std::deque<std::string> entries_;
};

// Counts the messages while installed and prints none of them (a run makes many thousands).
class QuietMessages {
public:
    QuietMessages() { previous_ = qInstallMessageHandler(&Handler); }
    ~QuietMessages() { qInstallMessageHandler(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;
    static long Warnings() { return warnings_; }
    // The first few distinct messages, one a line, for the run's summary.
    static std::string Samples() {
        std::string text;
        for (const QString& sample : samples_) text += "  " + sample.left(160).toStdString() + "\n";
        return text;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg) return;
        // A fatal message ends the program: say why first.
        if (type == QtFatalMsg) std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        ++warnings_;
        if (samples_.size() < 12 && !samples_.contains(message)) samples_ << message;
    }
    inline static long warnings_ = 0;
    inline static QStringList samples_;
    QtMessageHandler previous_ = nullptr;
};

// Prints the seed of a run named `name` (to replay it with CNCAL_SEED) and records it with the
// test's result.
inline void AnnounceRun(const char* name, std::uint64_t seed, long events) {
    std::printf("%s random events: seed %llu (replay with CNCAL_SEED=%llu), %ld events\n", name,
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                events);
    std::fflush(stdout);
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
}

// Runs `events` calls of `step` (which returns what it did) and fails at the first one that
// throws or after which `problem` returns a non-empty text, naming the event, the seed and the
// last events; then prints the run's time and the warnings it silenced.
template <typename Step, typename Problem>
void DriveEvents(const char* name, std::uint64_t seed, long events, Step step, Problem problem) {
    EventLog log;
    const auto started = std::chrono::steady_clock::now();
    for (long i = 0; i < events; ++i) {
        std::string what;
        try {
            what = step();
        } catch (...) {
            log.Add(i, "(threw)");
            FAIL() << "an exception left the window at event " << i << ", seed " << seed << "\n"
                   << log.Text();
        }
        log.Add(i, what);
        const std::string found = problem();
        if (!found.empty())
            FAIL() << found << "\nat event " << i << ", seed " << seed << "; last events:\n"
                   << log.Text();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s random events: %ld events in %.1f s, %ld warnings, such as:\n%s", name, events,
                seconds, QuietMessages::Warnings(), QuietMessages::Samples().c_str());
}

}  // namespace robust
