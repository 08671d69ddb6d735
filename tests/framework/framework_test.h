#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/sound_recorder.h"
#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "framework/my_tool.h"
#include "support/ui_driver.h"

namespace quorix {

/// A running engine with the persistent root and nothing else.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        Layouts::Define("Scenes/First", R"(<Scene>
            <DontDestroyObj name="Root" anchor="stretch" mGameRoot="Prefabs/GameRoot"/></Scene>)");
        Layouts::Define("Scenes/Second", "<Scene/>");
        ui.LoadScene("First");
        ui.Step();
    }

    /// Gives a panel of the tables this layout.
    static void DefinePanel(const std::string& name, std::string xml) {
        Layouts::Define(UIPanelPath::Path.at(name), std::move(xml));
    }

    SoundRecorder& sounds = AudioOutput::Install<SoundRecorder>();
    UiDriver ui;
};

/// Whether a recent line of the log contains `part`.
inline bool WasLogged(std::string_view part) {
    return std::ranges::any_of(
        Log::Recent(), [part](const LogLine& line) { return line.text.find(part) != line.text.npos; });
}

}  // namespace quorix
