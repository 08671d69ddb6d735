/*
 * Runs the server from the command line until SIGTERM or SIGINT arrives. The defaults are filled
 * in first, the flags overwrite them, and the server is then built from the result and lives as
 * long as the wait for a signal. An exception on the way ends as one line on stderr and a failure
 * status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "server/server.h"

namespace {

using namespace quorix::server;

constexpr int kHighestPort = 65535;

// Found from the running executable, not the working directory: /opt/q/server looks in
// /opt/q/assets.
std::string BuiltRivalsFile() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / kRivalsAsset;
}

void AddFlags(CLI::App& app, ServerOptions& options) {
    const CLI::Range portRange(0, kHighestPort);
    const auto notEmpty = [](const std::string& text) { return text.empty() ? "must not be empty" : ""; };
    // Applies to options added after it, and shows the values that `options` holds by then as the
    // defaults in the help.
    app.option_defaults()->always_capture_default();
    app.add_option("--db", options.databaseFile, "SQLite database; created if missing")
        ->required()
        ->check(notEmpty);
    app.add_option("--port", options.port, "Port of the game protocol; 0 picks a free one")->check(portRange);
    app.add_option("--web-port", options.webPort, "Port of the version document and the network clock")
        ->check(portRange);
    app.add_option("--host", options.host, "Address to listen on")->check(notEmpty);
    app.add_option("--version-file", options.versionFile, "Serve this file as the version document");
    app.add_option("--rivals", options.rivalsFile, "Practice rivals for a new database; empty for none");
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before any thread starts, so that all inherit the mask and only sigwait takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Or gRPC would bury our message about a busy port under a page of its own.
    setenv("GRPC_VERBOSITY", "NONE", /*overwrite=*/0);

    const Server server(options);
    // Asks the server for its port, since port 0 lets it pick one. The flush gets the line out at
    // once even when stdout is a pipe.
    fmt::print("Listening on {}, web {}\n", HostAndPort(options.host, server.Port()), server.WebUrl());
    std::fflush(stdout);

    int signal = 0;
    // A signal that came during the start is still pending and ends the wait at once.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        ServerOptions options{
            .rivalsFile = BuiltRivalsFile(), .port = kDefaultPort, .webPort = kDefaultWebPort};
        CLI::App app("The Quorix development server");
        AddFlags(app, options);
        // Returns from main by itself after a bad flag or a request for help.
        CLI11_PARSE(app, argc, argv);
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorix-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
