/*
 * Checks the server as something to be hosted: its web pages, its messages when it cannot start,
 * and its stored data after the process is killed. The first two tests run the server inside the
 * test process, where Fetch reads pages and StartError turns a failed construction into text. The
 * last one needs a real process that can receive signals, so ServerProcess launches the program
 * and learns its port from its output.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/game_store.h"
#include "server/server.h"
#include "support/child_process.h"
#include "support/server/raw_client.h"
#include "support/server/test_server.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using server::Server;
using server::ServerOptions;
using testing::HasSubstr;

// A server that does start is destroyed on return, which frees its ports and database for the next
// attempt.
std::string StartError(const ServerOptions& options) {
    try {
        const Server started(options);
        return "it started";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

httplib::Response Fetch(const TestServer& server, const char* path) {
    std::string origin = server.WebUrl();
    // The path brings its own leading slash, so the one that ends the URL is dropped.
    origin.pop_back();
    return httplib::Client(origin).Get(path).value();
}

/// The quorix-server program, on free ports.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::string& databaseFile)
        : ChildProcess(Built("quorix-server") + " --port 0 --web-port 0 --rivals '' --db '" + databaseFile +
                       "'") {
        // Port 0 lets the system choose, so the printed line is what tells the test where to
        // connect.
        if (std::sscanf(ReadLine().c_str(), "Listening on 127.0.0.1:%d", &port_) != 1) {
            throw std::runtime_error("quorix-server did not start");
        }
    }

    int Port() const { return port_; }

private:
    int port_ = 0;
};

TEST(ServerHosting, ServesTheVersionDocumentAndTheDate) {
    TestServer server;
    const auto document = nlohmann::json::parse(Fetch(server, "/Version/QuorixVersion.txt").body);
    EXPECT_EQ(document["NeedMaintain"], false);
    EXPECT_THAT(document["Version"], testing::MatchesRegex("[0-9.]+_Optional"));
    // A fixed date can be expected here only because the test server does not follow the real
    // clock.
    EXPECT_EQ(Fetch(server, "/").get_header_value("Date"), "Tue, 10 Mar 2026 12:00:00 GMT");
    EXPECT_EQ(Fetch(server, "/../server.db").status, 404);

    server.SetVersionDocument("replaced");
    EXPECT_EQ(Fetch(server, "/Version/QuorixVersion.txt").body, "replaced");
}

TEST(ServerHosting, SaysWhyItCannotStart) {
    const TempFolder folder;
    // Stays alive through the whole test, since its ports and its database are what the later
    // attempts collide with.
    const Server first({.databaseFile = folder.File("used.db")});
    std::ofstream(folder.File("garbage")) << "neither a database nor JSON, but long enough to have a header";
    const std::string memory = server::GameStore::kInMemory;

    EXPECT_THAT(StartError({.databaseFile = memory, .port = first.Port()}), HasSubstr("the port is busy"));
    EXPECT_THAT(StartError({.databaseFile = memory, .webPort = first.WebPort()}),
                HasSubstr("web port is busy"));
    EXPECT_THAT(StartError({.databaseFile = folder.File("used.db")}), HasSubstr("is using it"));
    EXPECT_THAT(StartError({.databaseFile = folder.File("garbage")}), HasSubstr("not a database"));
    EXPECT_THAT(StartError({.databaseFile = folder.File("no/such.db")}), HasSubstr("no/such.db"));
    EXPECT_THAT(StartError({.databaseFile = memory, .versionFile = folder.File("none")}),
                HasSubstr("version file"));
    EXPECT_THAT(StartError({.databaseFile = folder.File("new.db"), .rivalsFile = folder.File("garbage")}),
                HasSubstr("garbage, rival 1"));
    // The same file was named in the refused start just before, so a failed rivals import must
    // leave a database that can still be opened.
    EXPECT_EQ(StartError({.databaseFile = folder.File("new.db")}), "it started");
}

TEST(ServerHosting, ConfirmedWritesSurviveAKillAndSigtermStopsCleanly) {
    const TempFolder folder;
    ServerProcess killed(folder.File("server.db"));
    ASSERT_EQ(RawClient(killed.Port()).Set("me", "Gold", "42").ret(), "0");
    // SIGKILL cannot be caught, so nothing can be saved at this point: the value must have been
    // stored by the time the reply said "0".
    killed.End(SIGKILL);

    ServerProcess restarted(folder.File("server.db"));
    EXPECT_EQ(RawClient(restarted.Port()).Get("me", "Gold").message(), "42");
    EXPECT_EQ(restarted.End(SIGTERM), 0);
}

}  // namespace
}  // namespace quorix
