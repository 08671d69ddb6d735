/*
 * Exercises ApplyCommandLine with settings declared here beside the program's own. The return
 * value tells the outcomes apart: nothing when the program may go on, 0 after help or version, and
 * 2 after a mistake. Settings are read back directly, while messages are read from the two streams
 * given to the call.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/setting.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using testing::HasSubstr;

// The check returns an empty text to accept a value and a reason to reject it, so 0 gives "too
// few".
Setting<int> lanes{"lanes", 3, "How many lanes",
                   [](const int& n) { return std::string(n > 0 ? "" : "too few"); }};
Setting<std::uint64_t> dice{"dice", 0, "A large number"};
Setting<std::string> title{"title", "plain", "A text"};
Setting<bool> loud{"loud", false, "A switch"};

class CommandLine : public testing::Test {
protected:
    // Puts a program name in front, as argv has. The pointers borrow from arguments, which
    // outlives the call. Clearing errors first lets each call's lines be counted alone.
    std::optional<int> Apply(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv{"quorix"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        errors.str("");
        return ApplyCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
    }

    // Writes a file into the temporary folder and returns its path; different names let several
    // files exist together.
    std::string Config(const std::string& name, std::string_view text) {
        const std::string path = folder.File(name);
        WriteFileAtomically(path, text);
        return path;
    }

    TempFolder folder;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLine, AFlagWinsOverTheFileAndTheFileOverTheDefault) {
    const std::string config =
        Config("game.conf", "# A comment\nlanes = 5\ntitle = \"two words\"\nloud = true\n");
    // The flag stands before --config, so its 7 beats the file's 5 by rank and not by coming last.
    EXPECT_EQ(Apply({"--lanes", "7", "--config", config}), std::nullopt) << errors.str();
    EXPECT_EQ(lanes.Get(), 7);
    EXPECT_EQ(title.Get(), "two words");
    EXPECT_TRUE(title.IsGiven());
    EXPECT_TRUE(loud.Get());
    // Dice appears in neither place, so it keeps its default and does not count as given.
    EXPECT_FALSE(dice.IsGiven());
}

TEST_F(CommandLine, HelpListsEverySettingAndVersionNamesTheBuild) {
    EXPECT_EQ(Apply({"--help"}), 0);
    for (const char* flag : {"--lanes", "--data-dir", "--device-id", "--config"})
        EXPECT_THAT(out.str(), HasSubstr(flag));
    EXPECT_EQ(Apply({"--version"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("Quorix " + Application::Version()));
}

TEST_F(CommandLine, AMistakeGivesOneLineThatNamesIt) {
    // The Config calls run while the table is built, so the files exist before the first Apply.
    // The large dice value has twenty digits and exceeds the 64-bit maximum of
    // 18446744073709551615. The unquoted "two words" must fail, although the quoted form is
    // accepted.
    const struct {
        std::vector<std::string> arguments;
        const char* named;
    } cases[] = {
        {{"--nonsense"}, "--nonsense"},
        {{"--lanes"}, "--lanes"},
        {{"--lanes", "many"}, "many"},
        {{"--lanes", "0"}, "too few"},
        {{"--dice=-1"}, "--dice"},
        {{"--dice", "99999999999999999999"}, "--dice"},
        {{"--config", "/no/such.conf"}, "/no/such.conf"},
        {{"--config", Config("key.conf", "lames = 5")}, "no setting lames"},
        {{"--ca-file", "/no/such.pem"}, "/no/such.pem"},
        {{"--config", Config("value.conf", "lanes = many")}, "many"},
        {{"--config", Config("spaces.conf", "title = two words")}, "title"},
    };
    for (const auto& [arguments, named] : cases) {
        EXPECT_EQ(Apply(arguments), 2) << named;
        EXPECT_THAT(errors.str(), HasSubstr(named));
        // Exactly one line break means one message, with no usage text or second error after it.
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
    }
}

}  // namespace
}  // namespace quorix
