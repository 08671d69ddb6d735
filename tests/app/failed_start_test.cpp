/*
 * Starts a copy of the real program in a temporary installation, with one thing broken, and reads
 * what it prints. Each case must end with a failure status and a single error line that names the
 * cause. The fixture builds the installation, a test damages it or the environment, and
 * ExpectOneLine runs the program and checks the result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

namespace fs = std::filesystem;

/// A copy of the real program, laid out as `cmake --install` does, with layouts of its own to break.
class FailedStart : public testing::Test {
protected:
    FailedStart() {
        fs::create_directories(assets);
        fs::create_directories(folder.File("bin"));
        fs::copy(QUORIX_PROGRAM, folder.File("bin/quorix"));
        for (const fs::path& entry : fs::directory_iterator(Resources::Root())) {
            // Prefabs is copied because a test overwrites a layout in it. The other entries are
            // links, and writing through one would change the real resources.
            if (entry.filename() == "Prefabs") {
                fs::copy(entry, assets / "Prefabs", fs::copy_options::recursive);
            } else {
                fs::create_symlink(entry, assets / entry.filename());
            }
        }
    }

    void ExpectOneLine(const std::string& part, const std::string& environment = "SDL_VIDEODRIVER=dummy") {
        // Unsets the display variables, so the result does not depend on the session running the
        // tests. Leak reports are off because they would add lines to the counted output. A hang
        // ends after 120 seconds with timeout's own status, which is not EXIT_FAILURE.
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy {} "
                        "timeout 120 bin/quorix --data-dir data 2>errors",
                        folder.Path(), environment)
                .c_str());
        const std::string errors = ReadFile(folder.File("errors")).value();
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << errors;
        EXPECT_THAT(errors, testing::HasSubstr(part));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    const fs::path assets = folder.File("share/quorix/assets");
};

TEST_F(FailedStart, NamesWhatTheMachineLacks) {
    // The empty environment also leaves out the dummy video driver that the other cases use.
    ExpectOneLine("no display", "");
    WriteFileAtomically(folder.File("fonts.conf"), "<fontconfig/>");
    // The shell expands $PWD after its cd, so the path leads to the empty font configuration
    // written above.
    ExpectOneLine("no Chinese font", "FONTCONFIG_FILE=\"$PWD/fonts.conf\"");
}

TEST_F(FailedStart, NamesABrokenPanelBeforeThePlayerGetsThere) {
    // The line break puts the unknown sprite on the second line, which the expected
    // "ShopPanel.xml:2" names.
    WriteFileAtomically(assets / "Prefabs/UIPanels/ShopPanel.xml",
                        "<Object name=\"ShopPanel\">\n<Image sprite=\"UI/nothing\"/></Object>");
    ExpectOneLine("ShopPanel.xml:2");
}

TEST_F(FailedStart, NamesMissingResources) {
    // Removes the links themselves without following them, so the real resources stay.
    fs::remove_all(assets);
    ExpectOneLine("resources are missing");
}

}  // namespace
}  // namespace quorix
