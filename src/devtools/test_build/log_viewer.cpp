/*
 * Mirrors the end of the log into a text field. The text is rebuilt only when the total number of
 * written lines has changed, so quiet frames cost little. A separate component shows the opening
 * button in test builds and activates the viewer on a click.
 */
#include "devtools/test_build/log_viewer.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

// Indexed by the numeric value of `LogLevel`, so the order must follow that enum.
constexpr const char* kLevelMarks[] = {"", "[警告] ", "[错误] ", "[异常] "};

uint64_t LinesWritten() {
    return Log::Count(LogLevel::Info) + Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error) +
           Log::Count(LogLevel::Exception);
}

}  // namespace

QUORIX_COMPONENT(LogViewer);
QUORIX_COMPONENT(DeviceViewDebugLog);

void LogViewer::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, lines, mostLines);
}

void LogViewer::OnUpdate() {
    if (const uint64_t written = LinesWritten(); std::exchange(linesSeen_, written) == written) return;
    const std::vector<LogLine> recent = Log::Recent();
    std::string text;
    // With 200 recent lines and a limit of 80 the last 80 are shown; with 50, the minimum keeps
    // `last` from asking for more than exist.
    for (const LogLine& line : std::span(recent).last(std::min<size_t>(recent.size(), mostLines))) {
        text += fmt::format("{}{}{}", text.empty() ? "" : "\n", kLevelMarks[static_cast<int>(line.level)],
                            line.text);
    }
    lines->SetText(text);
}

void DeviceViewDebugLog::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, OpenLog, mReporter);
}

void DeviceViewDebugLog::OnCreate() {
    Owner()->SetActive(ConstData::IsTest);
    OpenLog->onClick.Add(this, [this] { mReporter->SetActive(true); });
}

}  // namespace quorix
