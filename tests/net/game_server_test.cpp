/*
 * Tests how the game picks its server: it hosts one itself when no address is set, and otherwise
 * only fills in the connection data for the named one. ChooseGameServer returns the hosted server
 * or nothing, and writes the chosen port and web address to ConstData in both cases.
 */
#include "app/game_server.h"

#include <gmock/gmock.h>

#include "data/player/arena_records.h"
#include "engine/json/json.h"
#include "engine/platform/application.h"
#include "framework/const_data.h"
#include "framework/settings.h"
#include "server/game_store.h"
#include "server/server.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

TEST(GameServerChoice, WithoutFlagsTheGameHostsOneWithReadableRivals) {
    // Declared before the server and so destroyed after it; the folder has to outlast the database
    // that the server keeps in it.
    const TempFolder data;
    Application::SetDataFolder(data.Path());
    const auto hosted = ChooseGameServer();
    ASSERT_TRUE(hosted);
    EXPECT_EQ(ConstData::CurServerPort, std::to_string(hosted->Port()));
    EXPECT_EQ(ConstData::webAddress, hosted->WebUrl());
    EXPECT_TRUE(std::filesystem::exists(data.File("server.db")));

    // The rivals' texts are parsed with the game's own types, which shows that the client can read
    // what the server made up.
    const auto rivals = hosted->Store().Ranking(1, 1000);
    EXPECT_EQ(rivals.size(), 120);
    for (const server::RankedPlayer& rival : rivals) {
        EXPECT_NE(json::FromJson<UserInfo>(rival.profileText).NickName, "");
        EXPECT_EQ(json::FromJson<UserTeamInfos>(rival.teamText).TeamData.size(), 6);
    }
}

TEST(GameServerChoice, ANamedServerIsUsedInstead) {
    serverAddress.Set("game.example");
    EXPECT_FALSE(ChooseGameServer());
    EXPECT_EQ(ConstData::CurEsc() + " " + ConstData::CurServerPort, "game.example 50052");
    EXPECT_EQ(ConstData::webAddress, "http://game.example:50080");

    // An IPv6 host keeps its brackets, which separate its colons from the one before the port. A
    // web address of its own replaces the derived one.
    serverAddress.Set("[::1]:7000");
    settings::webAddress.Set("https://web.example");
    EXPECT_FALSE(ChooseGameServer());
    EXPECT_EQ(ConstData::CurEsc() + " " + ConstData::CurServerPort, "[::1] 7000");
    EXPECT_EQ(ConstData::webAddress, "https://web.example");
}

TEST(GameServerChoice, MalformedAddressesAreRefused) {
    const auto flag = std::ranges::find(AllSettings(), "server", &SettingEntry::name);
    for (const char* address :
         {"", ":80", "host:", "host:0", "host:70000", "host:x", "::1", "a b", "http://host"}) {
        serverAddress.Set(address);
        EXPECT_NE(flag->check(), "") << address;
    }
}

}  // namespace
}  // namespace quorix
