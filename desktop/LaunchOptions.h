#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// The exit code for a bad option or settings file.
inline constexpr int kBadUsage = 2;

/// One command-line option.
struct Option {
    std::string name;
    /// What its value is called in the help; empty for a switch.
    std::string valueName;
    std::string help;
    /// False refuses the value.
    std::function<bool(const std::string& value)> take;
};

/// The options that the game and playtest share.
struct LaunchOptions {
    /// Options that fill in this record.
    std::vector<Option> options();

    std::filesystem::path saveDir;
    std::filesystem::path cloudDir;
    std::filesystem::path configFile;
    std::optional<engine::Size> size;
    std::string link;
    bool verbose = false;
};

/// Reads the command line, answering --help and --version itself. Gives an exit code when the program should end.
std::optional<int> parseCommandLine(int argc, char** argv, const std::string& summary, std::vector<Option> options);

/// Prints "program: message" on standard error and gives `exitCode` back.
int fail(const std::string& message, int exitCode);
