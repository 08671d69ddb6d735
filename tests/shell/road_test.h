#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/const_data.h"
#include "support/game/game_driver.h"

namespace quorix {

/// The road from the logo to the hall, in a release build.
class RoadTest : public testing::Test {
protected:
    static constexpr const char* kNetworkFailure = "网络异常，请重启游戏试试！";

    RoadTest() { ConstData::IsTest = false; }
    ~RoadTest() override { Log::SetEnabled(true); }

    /// Starts the game afresh and stops in the frame in which the version check has decided.
    void RunThroughVersionCheck() {
        game.Quit();
        game.Launch();
        game.RunUntil([this] {
            return game.IsShown("LoginPanel") || game.IsShown("VersionPanel") || game.IsShown("DialogPanel");
        });
    }

    /// The road has ended in a dialog whose only button quits.
    void ExpectDeadEnd(const std::string& message) {
        game.Run(1);
        EXPECT_THAT(game.Texts("DialogPanel"), testing::UnorderedElementsAre("提示", message, "确认"));
        EXPECT_THAT(game.server.Calls(), testing::IsEmpty());
        EXPECT_FALSE(Application::QuitRequested());
        game.PressText("确认");
        EXPECT_TRUE(Application::QuitRequested());
    }

    GameDriver game;
};

}  // namespace quorix
