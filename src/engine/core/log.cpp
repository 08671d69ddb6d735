/*
 * Keeps one shared logger, a list of recent lines and a count per level, all behind one mutex.
 * Every line ends in `Write`, which updates the three together. The on/off switch is tested by the
 * callers in the header and not by `Write`, which is how `Exception` gets through while the log is
 * off.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <deque>
#include <mutex>

namespace quorix {
namespace {

constexpr size_t kRecentLines = 500;
// 2 × 1,048,576 bytes, or 2 MiB.
constexpr size_t kFileBytes = 2 << 20;
// Indexed by `LogLevel`, so the order must follow that enum. The size also sets the number of
// counters.
constexpr std::array kSinkLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                 spdlog::level::critical};

struct State {
    State() {
        // The `_st` sinks do no locking of their own; they rely on `mutex` being held whenever the
        // logger is used.
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
        terminal->set_level(spdlog::level::err);
        terminal->set_pattern("[%l] %v");
        logger.sinks().push_back(terminal);
        // After a crash, the last lines are the ones that matter.
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    spdlog::logger logger{"quorix"};
    std::deque<LogLine> recent;
    std::array<uint64_t, kSinkLevels.size()> counts{};
};

// Kept outside `State` so that a disabled log call costs one atomic read and no lock.
std::atomic<bool> logEnabled = true;

// Never freed: worker threads and other statics' destructors may log during exit.
State& TheState() {
    static State& state = *new State;
    return state;
}

}  // namespace

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

bool Log::IsEnabled() {
    return logEnabled.load(std::memory_order_relaxed);
}

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

void Log::WriteToFile(const std::string& path) {
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, 1);
        // Taken inside the `try`, so it is released before the handler below calls `Warning`,
        // which locks the same mutex.
        const std::lock_guard lock(TheState().mutex);
        TheState().logger.sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("no log file: {}", error.what());
    }
}

std::vector<LogLine> Log::Recent() {
    const std::lock_guard lock(TheState().mutex);
    return {TheState().recent.begin(), TheState().recent.end()};
}

// The counts are left as they are.
void Log::ForgetRecent() {
    const std::lock_guard lock(TheState().mutex);
    TheState().recent.clear();
}

uint64_t Log::Count(LogLevel level) {
    const std::lock_guard lock(TheState().mutex);
    return TheState().counts[static_cast<size_t>(level)];
}

void Log::Write(LogLevel level, std::string text) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    const auto index = static_cast<size_t>(level);
    // The text is already formatted; passed as a plain view, any braces in it are not read as
    // placeholders.
    state.logger.log(kSinkLevels[index], spdlog::string_view_t(text));
    ++state.counts[index];
    if (state.recent.size() == kRecentLines) state.recent.pop_front();
    state.recent.push_back({level, std::move(text)});
}

}  // namespace quorix
