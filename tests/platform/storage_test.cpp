#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

/// While it lives, writes fail beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{4, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Storage : public testing::Test {
protected:
    Storage() { Application::SetDataFolder(folder.Path()); }

    /// Makes the preferences forget what they hold in memory.
    void Restart() {
        const TempFolder elsewhere;
        Application::SetDataFolder(elsewhere.Path());
        Preferences::HasKey("");
        Application::SetDataFolder(folder.Path());
    }

    static std::string DataFile(const std::string& name) { return Application::DataFolder() + "/" + name; }

    TempFolder folder;
};

TEST_F(Storage, PreferencesOutliveARun) {
    Preferences::SetInt("LoginType", 2);
    Preferences::SetString("name", "花蛟\n\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("LoginType"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "花蛟\n\"");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFileAndNoOther) {
    Preferences::SetInt("guide", 1);
    {
        const FullDisk full;
        Preferences::SetInt("guide", 2);
    }
    EXPECT_EQ(Preferences::GetInt("guide"), 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("guide"), 1);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Application::DataFolder())), 1);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideNotOverwritten) {
    WriteFileAtomically(DataFile("preferences.json"), "{\"guide\": ");
    Preferences::SetInt("LoginType", 1);
    EXPECT_EQ(ReadFile(DataFile("preferences.json.damaged")), "{\"guide\": ");
    Restart();
    EXPECT_EQ(Preferences::GetInt("LoginType"), 1);
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideToo) {
    // Permissions would not stop root from reading; a folder does.
    std::filesystem::create_directory(DataFile("preferences.json"));
    Preferences::SetInt("LoginType", 1);
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("preferences.json.damaged")));
}

TEST_F(Storage, TheDeviceIdentifierBelongsToTheDataFolderWhateverTheSeed) {
    Random::Seed(1);
    const std::string first = DesktopDevice().UniqueIdentifier();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(DesktopDevice().UniqueIdentifier(), first);

    Random::Seed(1);
    Application::SetDataFolder(DataFile("other"));
    EXPECT_NE(DesktopDevice().UniqueIdentifier(), first);

    deviceIdSetting.Set("guest-7");
    EXPECT_EQ(DesktopDevice().UniqueIdentifier(), "guest-7");
    deviceIdSetting.Set("");
}

TEST_F(Storage, AnUnreadableIdentifierIsNeverReplaced) {
    std::filesystem::create_directory(DataFile("device-id"));
    EXPECT_THAT([] { DesktopDevice().UniqueIdentifier(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot read")));
}

}  // namespace
}  // namespace quorix
