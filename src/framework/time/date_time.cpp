/*
 * Turns calendar dates into one count of milliseconds since year 1, January 1, 00:00, and back, so
 * that comparison and arithmetic work on a plain integer. The constructor and `operator+` keep
 * that count within the years 1 to 9999, and `Split` relies on this when it derives the fields
 * that patterns print. `TryParse` sends numeric text and GMT dates down two paths that meet in
 * `ParseNumeric` and `IsValid`. The time zone enters through `FromUnixSeconds` alone.
 */
#include "framework/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <tuple>

#include "engine/core/text.h"

namespace quorix {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One past the last valid count: 3,652,059 days, or 315,537,897,600,000 ms, so the last moment is
// `kWholeRange` - 1.
constexpr std::int64_t kWholeRange =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * kDay;

/// Year, month, day, hour, minute and second.
using Numbers = std::array<int, 6>;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

bool IsValid(const Numbers& numbers) {
    const auto [year, month, day, hour, minute, second] = numbers;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The range checks come before `CalendarDay` because chrono keeps month and day in small
    // unsigned types, where an out-of-range number could wrap into a valid one. `ok()` then
    // refuses days such as 2026/2/29.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) &&
           CalendarDay(year, month, day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

std::optional<DateTime> FromNumbers(const Numbers& numbers) {
    // Checking first keeps the constructor from throwing, so bad input ends as an empty optional.
    if (!IsValid(numbers)) return std::nullopt;
    return std::make_from_tuple<DateTime>(numbers);
}

std::optional<DateTime> ParseNumeric(std::string_view text) {
    constexpr std::array<std::string_view, 6> kSeparatorsBefore = {"", "/-", "/-", " T", ":", ":"};
    constexpr size_t kDateOnly = 3;
    constexpr size_t kDateAndHour = 4;

    Numbers numbers{};
    size_t count = 0;
    for (; count < numbers.size() && !text.empty(); ++count) {
        if (count > 0) {
            if (kSeparatorsBefore[count].find(text.front()) == std::string_view::npos) return std::nullopt;
            text.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[count]);
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    // Three, five or six numbers make a date: "2026/3/7 9:05" leaves the seconds at 0. An hour
    // without minutes is refused, and so is leftover text such as a fraction of a second.
    if (!text.empty() || count < kDateOnly || count == kDateAndHour) return std::nullopt;
    return FromNumbers(numbers);
}

/// "Sat, 07 Mar 2026 09:05:00 GMT"
std::optional<DateTime> ParseWebDate(std::string_view text) {
    enum Word { kWeekday, kDayOfMonth, kMonth, kYear, kTimeOfDay, kZone, kWordCount };
    constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto words = Split(text, ' ');
    if (words.size() != kWordCount) return std::nullopt;

    // An unknown name lands on the array's end and becomes month 13, which `IsValid` refuses.
    const auto month = std::ranges::find(kMonths, words[kMonth]) - kMonths.begin() + 1;
    const auto greenwich =
        ParseNumeric(fmt::format("{}/{}/{} {}", words[kYear], month, words[kDayOfMonth], words[kTimeOfDay]));
    if (!greenwich) return std::nullopt;
    // 09:05:00 GMT on 7 March 2026 is 1,772,874,300 seconds after the epoch; `FromUnixSeconds`
    // adds the zone's offset, so a device at UTC+8 gets 17:05:00.
    return DateTime::FromUnixSeconds((*greenwich - DateTime::UnixEpoch()).milliseconds / kSecond);
}

std::string FormatRun(const DateTime::Parts& parts, char letter, size_t length) {
    // The run's length is a minimum width, so month 12 under "M" is still "12".
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        case 'y': return padded(length <= 2 ? parts.year % 100 : parts.year);
        case 'M': return padded(parts.month);
        case 'd': return padded(parts.day);
        case 'H': return padded(parts.hour);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': return padded(parts.hour % 12 == 0 ? 12 : parts.hour % 12);
        case 'm': return padded(parts.minute);
        case 's': return padded(parts.second);
        case 'f':
            // A fraction is cut or filled on its right: 108 ms gives "1" for "f" and "1080" for
            // "ffff".
            return fmt::format("{:0<{}}", fmt::format("{:03}", parts.millisecond).substr(0, length), length);
        default: return std::string(length, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kWholeRange);
    if (std::isnan(seconds)) return {};
    // Clamping comes before rounding, as `llround` has no defined result for a value beyond its
    // range.
    return {std::llround(std::clamp(seconds * kSecond, -kLongest, kLongest))};
}

std::string TimeSpan::ToString() const {
    const std::int64_t length = std::abs(milliseconds);
    const std::string days = length >= kDay ? fmt::format("{}.", length / kDay) : "";
    // A negative span under one second prints as "00:00:00" without a sign; -90,061,000 ms prints
    // as "-1.01:01:01".
    return fmt::format("{}{}{:02}:{:02}:{:02}", milliseconds <= -kSecond ? "-" : "", days,
                       length % kDay / kHour, length % kHour / kMinute, length % kMinute / kSecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid({year, month, day, hour, minute, second}) || millisecond < 0 || millisecond >= kSecond) {
        throw std::invalid_argument(fmt::format("No such date: {}/{}/{} {}:{}:{}.{}", year, month, day, hour,
                                                minute, second, millisecond));
    }
    const std::int64_t days = (chrono::sys_days(CalendarDay(year, month, day)) - kFirstDay).count();
    milliseconds_ = days * kDay + hour * kHour + minute * kMinute + second * kSecond + millisecond;
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

DateTime DateTime::Now() {
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    const std::int64_t milliseconds = chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count();
    return FromUnixSeconds(milliseconds / kSecond) + TimeSpan{milliseconds % kSecond};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included. If the lookup
    // fails, the result stays in UTC.
    const long zoneOffset = localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
    return UnixEpoch().AddSeconds(static_cast<double>(seconds) + static_cast<double>(zoneOffset));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    return text.ends_with(" GMT") ? ParseWebDate(text) : ParseNumeric(text);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

std::string DateTime::ToString() const {
    return ToString("yyyy/MM/dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts = Split();
    std::string text;
    while (!pattern.empty()) {
        // The search gives npos when one character fills the rest of the pattern; `min` turns that
        // into the remaining length.
        const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(parts, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime::Parts DateTime::Split() const {
    const chrono::sys_days day = kFirstDay + chrono::days(milliseconds_ / kDay);
    const chrono::year_month_day date(day);
    const auto units = [this](std::int64_t unit, std::int64_t nextUnit) {
        // Drops the larger units, then counts this one: 32,700,000 ms into a day, modulo an hour,
        // leaves 300,000, or 5 minutes. This needs a count that is not negative.
        return static_cast<int>(milliseconds_ % nextUnit / unit);
    };
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = units(kHour, kDay),
            .minute = units(kMinute, kHour),
            .second = units(kSecond, kMinute),
            .millisecond = units(1, kSecond)};
}

DateTime DateTime::Date() const {
    return *this + TimeSpan{-(milliseconds_ % kDay)};
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The span is clamped rather than the sum, so the addition cannot overflow. A second added to
    // 9999/12/31 23:59:59.999 changes nothing.
    sum.milliseconds_ =
        milliseconds_ + std::clamp(span.milliseconds, -milliseconds_, kWholeRange - 1 - milliseconds_);
    return sum;
}

}  // namespace quorix
