/// A program that runs beside a test, and is killed with this object at the latest.
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorix {

class ChildProcess {
public:
    /// `command` is a line for the shell.
    explicit ChildProcess(const std::string& command)
        : output_(popen(("echo $$; exec " + command).c_str(), "r")) {
        if (!output_) throw std::runtime_error("cannot run " + command);
        processId_ = std::stoi(ReadLine());
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (output_) End(SIGKILL);
    }

    /// The path of a program of this build, quoted for the shell.
    static std::string Built(const std::string& name) {
        return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
    }

    /// Waits for the next line of its standard output. Empty when it has ended.
    std::string ReadLine() {
        std::string line;
        for (int next = std::fgetc(output_); next != EOF && next != '\n'; next = std::fgetc(output_)) {
            line += static_cast<char>(next);
        }
        return line;
    }

    /// Both give the wait status.
    int Wait() { return pclose(std::exchange(output_, nullptr)); }
    int End(int signal) {
        kill(processId_, signal);
        return Wait();
    }

private:
    std::FILE* output_;
    pid_t processId_ = 0;
};

}  // namespace quorix
