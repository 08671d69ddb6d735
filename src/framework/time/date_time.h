#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorix {

/// A signed length of time, exact to the millisecond.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalHours() / 24; }
    /// "[-][days.]hh:mm:ss", the fraction of a second dropped.
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the device's wall clock: a calendar date and a time of day, without a time zone.
/// A default-constructed one is the smallest date, year 1, January 1. Usable from any thread.
class DateTime {
public:
    struct Parts {
        int year, month, day, hour, minute, second, millisecond;
    };

    constexpr DateTime() = default;
    /// Throws std::invalid_argument for a date that the calendar lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch();
    static DateTime Now();
    /// The local time at that many seconds after the Unix epoch.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads the text form (also with '-' or 'T' as separators, single digits, or the date alone) and the
    /// GMT dates of web replies, which it turns into local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws std::invalid_argument for what `TryParse` refuses.
    static DateTime Parse(std::string_view text);

    /// The one stored text form, "2026/03/07 09:05:00", the same in every locale.
    std::string ToString() const;
    /// Replaces runs of y, M, d, H, h, m, s and f in `pattern`; every other character stands for itself.
    std::string ToString(std::string_view pattern) const;

    Parts Split() const;
    int Year() const { return Split().year; }
    int Month() const { return Split().month; }
    int Day() const { return Split().day; }
    /// The same day at 00:00.
    DateTime Date() const;

    /// These stop at the first and the last moment of the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    TimeSpan operator-(DateTime earlier) const { return {milliseconds_ - earlier.milliseconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    /// Since the smallest date.
    std::int64_t milliseconds_ = 0;
};

}  // namespace quorix
