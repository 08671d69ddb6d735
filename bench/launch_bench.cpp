#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/window/main_loop.h"
#include "figure.h"
#include "framework/panels/panel_tables.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using Clock = std::chrono::system_clock;

constexpr double kScriptedSeconds = 11.5;
constexpr double kAllowedDelaySeconds = 0.5;

/// Runs the real program, which lies beside this one, and ends it as a closed terminal would.
void PlayFor(double seconds, const std::string& dataFolder) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorix");
    std::string option = "--data-dir=" + dataFolder;
    char* const arguments[] = {program.data(), option.data(), nullptr};
    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}

/// When the last line with that text was logged. A line starts with "[2000-01-31 23:59:59.999]".
Clock::time_point LoggedAt(const std::string& logFile, const std::string& text) {
    std::ifstream log(logFile);
    std::string found;
    for (std::string line; std::getline(log, line);) {
        if (line.find(text) != line.npos) found = line;
    }
    std::tm local{.tm_isdst = -1};
    int milliseconds = 0;
    std::istringstream stamp(found);
    stamp >> std::get_time(&local, "[%Y-%m-%d %H:%M:%S.") >> milliseconds;
    if (!stamp) throw std::runtime_error(fmt::format("the game did not get as far as \"{}\"", text));
    return Clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(milliseconds);
}

/// A first start, which also has to create the database and the player.
void Launch() {
    const TempFolder data;
    const Clock::time_point start = Clock::now();
    PlayFor(kScriptedSeconds + kAllowedDelaySeconds + (IsQuickRun() ? 0.5 : 3), data.Path());

    const auto secondsUntil = [&](const std::string& text) {
        return std::chrono::duration<double>(LoggedAt(data.File("quorix.log"), text) - start).count();
    };
    Report("From launch to the first frame", 1000 * secondsUntil(MainLoop::kFirstFrameLogLine),
           AtMost(400, "ms"));
    Report("From launch to the hall, beyond the scripted 11.5 s",
           secondsUntil(UIPanelName::mainScenePanel) - kScriptedSeconds, AtMost(kAllowedDelaySeconds, "s"));
}
QUORIX_FIGURES(Launch);

}  // namespace
}  // namespace quorix
