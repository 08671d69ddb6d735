/*
 * Remembers the assets folder and the environment variables when the test program starts, and puts
 * them back after each test. A GoogleTest listener does both, and it registers itself while static
 * objects are initialised, so a test program needs no call of its own.
 */
#include "support/fresh_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace quorix {
namespace {

using Environment = std::map<std::string, std::string>;

Environment ReadEnvironment() {
    Environment variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        // Splits at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
        const size_t equals = line.find('=');
        if (equals != line.npos) variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return variables;
}

/// What the process began with.
struct Beginning {
    std::string assets = Resources::Root();
    Environment environment = ReadEnvironment();
};

// The first call takes the snapshot and later ones return it. The listener therefore calls this at
// program start, before a test can change anything.
const Beginning& TheBeginning() {
    static const Beginning beginning;
    return beginning;
}

/// Touches only what changed: threads of the libraries may be reading the environment.
void RestoreEnvironment(const Environment& wanted) {
    const Environment now = ReadEnvironment();
    for (const auto& [name, value] : now) {
        if (!wanted.contains(name)) unsetenv(name.c_str());
    }
    for (const auto& [name, value] : wanted) {
        const auto found = now.find(name);
        if (found == now.end() || found->second != value) setenv(name.c_str(), value.c_str(), 1);
    }
}

class AfreshAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { TheBeginning(); }
    void OnTestEnd(const testing::TestInfo&) override { StartProcessAfresh(); }
};

[[maybe_unused]] const bool kListening = [] {
    // GoogleTest takes ownership of an appended listener and deletes it itself.
    testing::UnitTest::GetInstance()->listeners().Append(new AfreshAfterEachTest);
    return true;
}();

}  // namespace

void StartProcessAfresh() {
    const Beginning& beginning = TheBeginning();
    World::Reset();
    RestoreEnvironment(beginning.environment);
    Resources::SetRoot(beginning.assets);
    Application::CancelQuit();
}

}  // namespace quorix
