/*
 * Moves the world on a manual clock, one frame at a time, and gathers the exceptions logged on the
 * way. All waiting goes through Await and from there through Step, which raises `beforeStep`,
 * advances the world and then collects. A wait that runs out ends in Fail, which throws with the
 * texts then on the screen.
 */
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "engine/scene/layout.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "support/temp_folder.h"

namespace quorix {

// Counting starts from the present total, so exceptions logged before this driver existed are not
// blamed on its test.
UiDriver::UiDriver(const std::string& dataFolder)
    : temporaryData_(dataFolder.empty() ? std::make_unique<TempFolder>() : nullptr),
      exceptionCount_(Log::Count(LogLevel::Exception)) {
    Application::SetDataFolder(temporaryData_ ? temporaryData_->Path() : dataFolder);
    Application::CancelQuit();
}

UiDriver::~UiDriver() {
    // Comes before the exceptions are taken, so that those logged during the shutdown count as
    // well.
    World::Shutdown();
    for (const std::string& exception : TakeExceptions()) ADD_FAILURE() << "Logged exception: " << exception;
}

void UiDriver::LoadScene(const std::string& name) {
    World::LoadScene(name);
    Step();
}

GameObject* UiDriver::Show(std::string_view layoutPath) {
    const Layout* layout = Layouts::Load(layoutPath);
    if (!layout) Fail(fmt::format("There is no layout \"{}\"", layoutPath));
    // The frame that follows may destroy the object, so a handle is kept across it rather than a
    // bare pointer.
    const Handle<GameObject> object = layout->Instantiate();
    Step();
    return object;
}

GameObject* UiDriver::ShowXml(std::string xml) {
    Layouts::Define("Test", std::move(xml));
    return Show("Test");
}

void UiDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        beforeStep();
        World::Step(frameSeconds);
        CollectExceptions();
    }
}

bool UiDriver::Await(const std::function<bool()>& condition, float seconds) {
    // Summed frame times are not exact. A wait of 0.3 s at 60 frames a second should take 18
    // frames, and without the tolerance rounding could make it 19.
    const double end = Time::RealNow() + seconds - kTimeTolerance;
    // Tested before the first frame and again after the last. A condition that already holds costs
    // no frame, and neither does a wait of 0 seconds.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

void UiDriver::Run(float seconds) {
    Await([] { return false; }, seconds);
}

void UiDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    if (!Await(condition, seconds)) Fail(fmt::format("The condition does not hold after {} s", seconds));
}

void UiDriver::RunUntilShown(const std::string& path, float seconds) {
    if (!Await([&] { return IsShown(path); }, seconds))
        Fail(fmt::format("{} is not shown after {} s", path, seconds));
}

void UiDriver::RunUntilSeen(const std::string& text, float seconds) {
    if (!Await([&] { return Sees(text); }, seconds))
        Fail(fmt::format("No text has \"{}\" after {} s", text, seconds));
}

Screenshot UiDriver::Picture() const {
    DrawList list;
    Canvas::BuildDrawList(list);
    return Screenshot(list);
}

void UiDriver::SavePng(const std::string& path) const {
    Picture().SavePng(path);
}

void UiDriver::Snapshot(const std::string& name) const {
    const char* folder = std::getenv("QUORIX_SCREENSHOTS");
    // An empty variable counts as unset.
    if (folder && *folder) SavePng(fmt::format("{}/{}.png", folder, name));
}

void UiDriver::CollectExceptions() {
    const uint64_t count = Log::Count(LogLevel::Exception);
    if (count == exceptionCount_) return;
    // With 5 counted before and 7 now, 2 are fresh. If the recent lines hold 4 exceptions, the
    // loop below starts at index 2.
    const size_t fresh = count - std::exchange(exceptionCount_, count);
    std::vector<LogLine> lines = Log::Recent();
    std::erase_if(lines, [](const LogLine& line) { return line.level != LogLevel::Exception; });
    if (lines.size() < fresh) exceptions_.emplace_back("(no longer among the recent log lines)");
    // The minimum keeps the unsigned subtraction from wrapping when the log has already dropped
    // some of the fresh lines.
    for (size_t i = lines.size() - std::min(fresh, lines.size()); i < lines.size(); ++i) {
        // An exception that repeats frame after frame is kept once.
        if (exceptions_.empty() || exceptions_.back() != lines[i].text) exceptions_.push_back(lines[i].text);
    }
}

std::vector<std::string> UiDriver::TakeExceptions() {
    CollectExceptions();
    return std::exchange(exceptions_, {});
}

void UiDriver::Fail(const std::string& problem) const {
    std::string message = problem + ".\nOn the screen:";
    // Texts starts from the root object and so never calls Find, which could lead back here.
    for (const std::string& text : Texts()) message += " [" + text + "]";
    throw UiError(message);
}

}  // namespace quorix
