#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/game_server.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/setting.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "engine/window/main_loop.h"
#include "server/server.h"

namespace quorix {

namespace {

Setting<std::string> firstScene{"scene", "00.LogoScene", "The scene to start with"};
Setting<std::uint64_t> seed{"seed", 0, "Makes the game's dice fall the same way in every run"};

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Application::Quit(); });
    std::signal(SIGPIPE, SIG_IGN);
}

/// Ends the world in good order, however the loop ends.
struct RunningWorld {
    ~RunningWorld() {
        World::Shutdown();
        AudioOutput::InstallDefault();
    }
};

void CheckResources() {
    if (!Resources::Exists("theme.xml")) {
        throw std::runtime_error("the game's resources are missing from " + Resources::Root());
    }
}

/// A panel is built only when it is first opened, and a broken one would leave the player stuck there.
void CheckLayouts() {
    const std::vector<std::string> errors = Layouts::CheckAll("Prefabs");
    if (!errors.empty()) throw LayoutError(errors.front());
}

void Play() {
    QuitOnSignals();
    CheckResources();
    if (seed.IsGiven()) Random::Seed(seed.Get());
    // A data folder that cannot keep the player's identity should fail now, not in the middle of signing in.
    Device::Get().UniqueIdentifier();
    Log::WriteToFile(Application::DataFolder() + "/quorix.log");
    const auto hostedServer = ChooseGameServer();

    MainLoop loop;
    OpenSpeakers();
    const RunningWorld world;
    World::LoadScene(firstScene.Get());
    // The check takes a few frames' time, for which the first picture should not wait.
    loop.RunFrame();
    CheckLayouts();
    loop.Run();
}

}  // namespace

}  // namespace quorix

int main(int argc, char** argv) {
    if (const auto status = quorix::ApplyCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    try {
        quorix::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << quorix::Application::kIdentifier << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
