#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

// Running a program as a child from fork to exit, for the benchmarks that time
// and weigh a whole process: its wall time, and its peak resident memory from
// wait4(), which no measurement inside the process could give.
namespace fivaro::bench {

namespace fs = std::filesystem;

// The environment of every run: ours, with some variables set anew. Built
// once, before any fork.
class ChildEnvironment {
public:
    explicit ChildEnvironment(const std::map<std::string, std::string>& overrides) {
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            if (!overrides.contains(text.substr(0, text.find('='))))
                entries_.push_back(text);
        }
        for (const auto& [key, value] : overrides)
            entries_.push_back(key + "=" + value);
        for (std::string& entry : entries_)
            pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }

    char* const* Pointers() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

struct Sample {
    double milliseconds = 0;
    double peakMiB = 0;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One run from fork to exit. What the program writes to stdout goes to
// `output`, what it writes to stderr to `log`, shown only when the run fails,
// so that warnings do not break the table.
inline Sample RunOnce(const std::vector<std::string>& command, ChildEnvironment& environment,
                      const fs::path& output, const fs::path& log) {
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string outputPath = output.string();
    const std::string logPath = log.string();

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0)
            dup2(out, STDOUT_FILENO);
        if (errors >= 0)
            dup2(errors, STDERR_FILENO);
        execve(argv[0], argv.data(), environment.Pointers());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    const auto end = std::chrono::steady_clock::now();

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ostringstream message;
        message << command.front() << " failed (";
        if (WIFEXITED(status))
            message << "exit code " << WEXITSTATUS(status);
        else
            message << "signal " << WTERMSIG(status);
        message << "):\n" << ReadFile(log);
        throw std::runtime_error(message.str());
    }
    // ru_maxrss is in KiB on Linux.
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// A folder that the runs share and that goes away with the driver.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

} // namespace fivaro::bench
