#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// A child program whose standard input and output are pipes. It is killed if it outlives this object.
class Process {
public:
    /// `environment` holds further "NAME=value" entries. With `withErrors`, standard error joins the output.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {},
                     bool withErrors = false);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line);
    /// None once the output has ended.
    std::optional<std::string> readLine();
    std::string readAll();
    void signal(int number) const;
    /// Closes its input and waits. Gives the exit code, or 128 plus the signal that ended it.
    int finish();

private:
    pid_t id_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    std::optional<int> exitCode_;
};
