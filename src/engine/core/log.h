#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The diagnostic log, usable from any thread. Errors and exceptions also go to the terminal.
/// While it is switched off nothing is formatted and only exceptions are kept.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled()) Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled()) Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled()) Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Exception(const std::exception& error);

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// From now on every line is also written to this file, which is rotated when it grows large.
    static void WriteToFile(const std::string& path);

    /// The last few hundred lines, oldest first.
    static std::vector<LogLine> Recent();
    /// Empties `Recent`, for a run that starts afresh.
    static void ForgetRecent();
    /// How many lines of this level have been written since the start.
    static uint64_t Count(LogLevel level);

private:
    static void Write(LogLevel level, std::string text);
};

/// Runs `work`; an exception ends only that work and is logged.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace quorix
