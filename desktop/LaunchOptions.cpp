/*
 * Turns the command line into a LaunchOptions record by way of a table of options. options() pairs
 * each name with a function that stores its value in the record, and a program may add its own
 * entries before it hands the table to parseCommandLine. That walks the arguments from left to
 * right and calls the matching functions. Errors go through fail(), whose exit code passes
 * straight back to main.
 */
#include "LaunchOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::optional<engine::Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // Five digits at most keep the numbers within an int. The %c catches anything left over:
    // "390x844" fills two fields and passes, "390x844px" fills three and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2) return std::nullopt;
    // Since the width may not exceed the height, the lower limit on one and the upper limit on the
    // other bound both sides. 844x390 is refused, while a square passes.
    if (width < kShortestSide || width > height || height > kLongestSide) return std::nullopt;
    return engine::Size{width, height};
}

// Makes a function that stores into `target` by reference, so the target must outlive it. An empty
// value is refused.
auto storeIn(auto& target) {
    return [&target](const std::string& value) {
        target = value;
        return !value.empty();
    };
}

void printHelp(const std::string& summary, const std::vector<Option>& options) {
    std::printf("Usage: %s [options]\n%s\n\n", program_invocation_short_name, summary.c_str());
    for (const Option& option : options)
        std::printf("  %-24s %s\n", (option.name + " " + option.valueName).c_str(), option.help.c_str());
}

} // namespace

// The functions in the table point into this record, so it must stay where it is for as long as
// the table is used.
std::vector<Option> LaunchOptions::options() {
    return {
        {"--save-dir", "DIR", "keep saves here (default: $XDG_DATA_HOME/sweetspot)", storeIn(saveDir)},
        {"--cloud-dir", "DIR", "the folder that stands in for the cloud", storeIn(cloudDir)},
        {"--size", "WxH", "an upright window of 160 to 8192 pixels a side",
         [this](const std::string& value) { return (size = parseSize(value)).has_value(); }},
        {"--config", "FILE", "addresses, keys, and how the stand-in services answer", storeIn(configFile)},
        {"--link", "URL", "start as if opened from this link", storeIn(link)},
        {"--verbose", "", "copy the log to standard error", [this](const std::string&) { return verbose = true; }},
    };
}

std::optional<int> parseCommandLine(int argc, char** argv, const std::string& summary, std::vector<Option> options) {
    // These two join the table so that the help lists them. Having no function to call is what
    // marks them as ending the program.
    options.push_back({"--help", "", "show this help", nullptr});
    options.push_back({"--version", "", "show the version", nullptr});
    for (int index = 1; index < argc; ++index) {
        const std::string name = argv[index];
        if (name == "--help") printHelp(summary, options);
        if (name == "--version") std::puts("Sweet Spot " SWEETSPOT_VERSION);
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) return fail("unknown option '" + name + "' (try --help)", kBadUsage);
        // Reached after the help or the version has been printed. Options to the left have been
        // applied by then, and a mistake among them would have ended the program first.
        if (!option->take) return 0;

        const bool needsValue = !option->valueName.empty();
        // Stepping the index here makes the loop skip the value: for "--size 390x844" it moves
        // from 1 to 2, and the loop goes on at 3. The next argument is taken as the value even if
        // it begins with "--".
        if (needsValue && ++index == argc) return fail(name + " needs a value: " + option->valueName, kBadUsage);
        // A switch is given empty text. If an option is repeated, its last value stays.
        if (const std::string value = needsValue ? argv[index] : ""; !option->take(value))
            return fail("bad value '" + value + "' for " + name + " " + option->valueName + ": " + option->help,
                        kBadUsage);
    }
    return std::nullopt;
}

int fail(const std::string& message, int exitCode) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    return exitCode;
}
