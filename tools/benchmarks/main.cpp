/*
 * Turns the command line into one Options and a set of chosen groups, then runs the chosen groups
 * in the table's order, whatever order the words came in. The benchmark library reads its own
 * flags first, so the loop sees what it left. A group that reports failure does not stop the
 * others but makes the exit code a failure, while an unknown word ends the program with code 2
 * before anything is measured.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "benchmarks/WholeGame.h"
#include "engine/base/Memory.h"

namespace {

constexpr const char* kUsage =
    "usage: benchmarks [start] [screens] [memory] [parts] [--one-core] [--leg=NAME] [--size=WIDTHxHEIGHT]\n"
    "                  [--benchmark_filter=REGEX]\n"
    "Runs the named groups, or all four. A filter picks among the parts. See docs/playtest.md.\n";
constexpr int kBadUsage = 2;

bool measureParts(const whole_game::Options&) {
    return benchmark::RunSpecifiedBenchmarks() > 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::chooseHeap();
    const std::vector<std::pair<std::string, bool (*)(const whole_game::Options&)>> groups{
        {"start", whole_game::measureStart},
        {"screens", whole_game::measureScreens},
        {"memory", whole_game::measureMemory},
        {"parts", measureParts}};

    benchmark::Initialize(&argc, argv, [] { std::fputs(kUsage, stdout); });
    whole_game::Options options;
    std::set<std::string> chosen;
    // A filter chooses the parts by itself, so with a filter and the word `start` both of those
    // groups run and the other two do not.
    if (!benchmark::GetBenchmarkFilter().empty()) chosen.insert("parts");
    for (const std::string& word : std::vector<std::string>(argv + 1, argv + argc)) {
        if (word == "--one-core") {
            options.oneCore = true;
        } else if (int width = 0, height = 0; std::sscanf(word.c_str(), "--size=%dx%d", &width, &height) == 2) {
            options.window = {static_cast<float>(width), static_cast<float>(height)};
        } else if (word.starts_with("--leg=")) {
            options.leg = word.substr(word.find('=') + 1);
        } else if (std::ranges::any_of(groups, [&](const auto& group) { return group.first == word; })) {
            chosen.insert(word);
        } else {
            std::fputs(kUsage, stderr);
            return kBadUsage;
        }
    }

    // Each line goes out as it ends, even into a pipe or a file, instead of waiting for a large
    // buffer to fill.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool measured = true;
    for (const auto& [name, measure] : groups) {
        if (!chosen.empty() && !chosen.contains(name)) continue;
        std::printf("== %s\n", name.c_str());
        if (measure(options)) continue;
        std::fprintf(stderr, "benchmarks: %s could not be measured\n", name.c_str());
        measured = false;
    }
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
