/*
 * Converts between dates, Unix stamps and display texts, and asks two network clocks for the time.
 * `GetNetDateTime` reads the Date header of a reply, while `GetNetworkTime` fetches a body through
 * `GetWebClient`, checks its form and reads the stamp in it. Both make up to three attempts
 * without a pause between them. They end differently: the first gives the smallest date, which a
 * caller can test for, the second the device's time, which cannot be told from a network answer.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "framework/my_tool.h"
#include "framework/settings.h"
#include "framework/time/web_clock.h"

namespace quorix {
namespace {

constexpr int kClockAttempts = 3;
constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 299;

// The whole text has to be a number. "1700x" fails on what is left over, an empty text or a
// leading space or plus sign gives no number, and one too large for 64 bits is out of range.
std::optional<DateTime> TryReadStamp(const std::string& text) {
    std::int64_t seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || stop != end) return std::nullopt;
    return DateTime::FromUnixSeconds(seconds);
}

/// Nothing when another attempt is worth making.
std::optional<DateTime> ReadDateHeader(const HttpResponse& response) {
    // A reply that did not succeed may come from a proxy or cache, whose date is its own.
    const bool succeeded = response.status >= kFirstSuccessStatus && response.status <= kLastSuccessStatus;
    if (!response.Ok() || !succeeded) return std::nullopt;
    const auto header = response.Header("Date");
    // A successful reply without the header ends the attempts with the smallest date, whereas a
    // header that cannot be parsed gives nothing and is tried again.
    if (!header) return DateTime::MinValue();

    Log::Info("Get Time Data1: {}", *header);
    const auto date = DateTime::TryParse(*header);
    if (date) Log::Info("Get Time Data2: {}", date->ToString());
    return date;
}

}  // namespace

int MyTool::GetSeconds(DateTime dateTime1, DateTime dateTime2) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    // The cast drops the fraction, so 59.9 gives 59, and dates in reverse order give 0.
    return static_cast<int>(std::clamp((dateTime2 - dateTime1).TotalSeconds(), 0.0, kLargest));
}

bool MyTool::IsSameDay(DateTime dateTime1, DateTime dataTime2) {
    // Compares calendar days and not a span: 23:59 and 00:01 are two minutes apart and still
    // differ.
    return dateTime1.Date() == dataTime2.Date();
}

DateTime MyTool::GetTimeByTimeString(const std::string& timeStr) {
    return DateTime::Parse(timeStr);
}

std::string MyTool::GetSpanFormat(double seconds) {
    return TimeSpan::FromSeconds(std::trunc(seconds)).ToString();
}

std::string MyTool::GetTimeStamp(DateTime dateTime) {
    // Rounds to the nearest second, unlike `GetSeconds`: 10.7 gives 11.
    return std::to_string(std::llrint((dateTime - DateTime::UnixEpoch()).TotalSeconds()));
}

DateTime MyTool::GetTimeBySpan(const std::string& timeStamp) {
    if (const auto date = TryReadStamp(timeStamp)) return *date;
    throw std::invalid_argument(fmt::format("\"{}\" is not a Unix stamp", timeStamp));
}

DateTime MyTool::GetLocalTime() {
    return DateTime::Now();
}

DateTime MyTool::GetNetDateTime(const std::string& url, std::stop_token stop) {
    // The request polls its own copy of `stop`, so that one already under way can end early
    // instead of running to its timeout.
    const HttpRequest request{.url = url,
                              .timeoutMilliseconds = kClockTimeoutMilliseconds,
                              .cancelled = [stop] { return stop.stop_requested(); }};
    for (int attempt = 0; attempt < kClockAttempts && !stop.stop_requested(); ++attempt) {
        if (const auto date = ReadDateHeader(Http::Get().Send(request))) return *date;
        if (!stop.stop_requested()) Log::Warning("Getting My Network Time!");
    }
    return DateTime::MinValue();
}

DateTime MyTool::GetNetworkTime() {
    for (int attempt = 0; attempt < kClockAttempts; ++attempt) {
        const std::string reply = GetWebClient(settings::TimeServiceUrl());
        if (GetNetworkTimeIsSuccessed(reply)) {
            // The check above tests the length of the stamp but not its digits, so reading it can
            // still fail and use up the attempt.
            if (const auto date = TryReadStamp(StampOfTimeReply(reply))) return *date;
        }
        Log::Info("Getting Network Time!");
    }
    return GetLocalTime();
}

std::string MyTool::GetWebClient(const std::string& url) {
    const HttpResponse response =
        Http::Get().Send({.url = url, .timeoutMilliseconds = kClockTimeoutMilliseconds});
    // The HTTP status is not looked at here; `GetNetworkTime` judges the body by its form. The
    // empty text returned after a failure has no equals sign, so it fails that check and leads to
    // the next attempt.
    if (response.Ok()) return response.body;
    Log::Warning("Network Time Get Fail,Get Local Time: {}", response.error);
    return {};
}

bool MyTool::GetNetworkTimeIsSuccessed(const std::string& networkStr) {
    Log::Info("Network Time DataStr: {}", networkStr);
    return networkStr.find('=') != std::string::npos && StampOfTimeReply(networkStr).size() == kStampLength;
}

}  // namespace quorix
