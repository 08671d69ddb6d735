#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/game_store.h"
#include "server/server.h"
#include "support/server/raw_client.h"
#include "support/server/test_server.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using server::Server;
using server::ServerOptions;
using testing::HasSubstr;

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
    origin.pop_back();
    return httplib::Client(origin).Get(path).value();
}

/// The quorix-server program, on free ports.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& databaseFile) {
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorix-server");
        const std::string command = "echo $$; exec '" + program.string() +
                                    "' --port 0 --web-port 0 --rivals '' --db '" + databaseFile + "'";
        output_ = popen(command.c_str(), "r");
        if (std::fscanf(output_, "%d Listening on 127.0.0.1:%d", &processId_, &port_) != 2) {
            throw std::runtime_error("quorix-server did not start");
        }
    }
    ~ServerProcess() {
        if (output_) End(SIGKILL);
    }

    int Port() const { return port_; }

    /// Gives the wait status.
    int End(int signal) {
        kill(processId_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

private:
    std::FILE* output_ = nullptr;
    pid_t processId_ = 0;
    int port_ = 0;
};

TEST(ServerHosting, ServesTheVersionDocumentAndTheDate) {
    TestServer server;
    const auto document = nlohmann::json::parse(Fetch(server, "/Version/QuorixVersion.txt").body);
    EXPECT_EQ(document["NeedMaintain"], false);
    EXPECT_THAT(document["Version"], testing::MatchesRegex("[0-9.]+_Optional"));
    EXPECT_EQ(Fetch(server, "/").get_header_value("Date"), "Tue, 10 Mar 2026 12:00:00 GMT");
    EXPECT_EQ(Fetch(server, "/../server.db").status, 404);

    server.SetVersionDocument("replaced");
    EXPECT_EQ(Fetch(server, "/Version/QuorixVersion.txt").body, "replaced");
}

TEST(ServerHosting, SaysWhyItCannotStart) {
    const TempFolder folder;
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
    EXPECT_EQ(StartError({.databaseFile = folder.File("new.db")}), "it started");
}

TEST(ServerHosting, ConfirmedWritesSurviveAKillAndSigtermStopsCleanly) {
    const TempFolder folder;
    ServerProcess killed(folder.File("server.db"));
    ASSERT_EQ(RawClient(killed.Port()).Set("me", "Gold", "42").ret(), "0");
    killed.End(SIGKILL);

    ServerProcess restarted(folder.File("server.db"));
    EXPECT_EQ(RawClient(restarted.Port()).Get("me", "Gold").message(), "42");
    EXPECT_EQ(restarted.End(SIGTERM), 0);
}

}  // namespace
}  // namespace quorix
