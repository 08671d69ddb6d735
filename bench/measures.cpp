#include "measures.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "figure.h"

namespace quorix {

namespace {

double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("the process status has no " + key);
}

}  // namespace

void FinishPreloading(Window& window) {
    while (window.Preload()) std::this_thread::yield();
}

double ShareOfACore(MainLoop& loop) {
    FinishPreloading(loop.GetWindow());
    constexpr int kWarmUpFrames = 10;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame();

    const double seconds = IsQuickRun() ? 1 : 5;
    const Stopwatch wall;
    const std::clock_t processorStart = std::clock();
    while (wall.Seconds() < seconds) loop.RunFrame();
    return 100.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / wall.Seconds();
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace quorix
