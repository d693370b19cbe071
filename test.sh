#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the format and runs every test. Needs no display or sound card.
#   ./test.sh [--sanitize | --threads] [ctest options]
# --threads builds the engine's, the framework's and the services' tests under ThreadSanitizer, and runs only those.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=default folder=build targets=() only=()
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build-sanitize
    shift
    prepare_sanitizers
elif [[ ${1:-} == --threads ]]; then
    # The programs whose tests run threads of the game's own: the workers, the save queue, the sound and transfers.
    preset=threads folder=build-threads targets=(engine_tests framework_tests services_tests)
    only=(-L '^(engine|framework|services)$')
    shift
    prepare_thread_checks
fi

install_packages "${game_packages[@]}" "${test_packages[@]}"
build $preset $folder ON "${targets[@]}"

say "Checking the format"
find platform src desktop tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror ||
    die "the files above need clang-format -i"

say "Running the tests"
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "${only[@]}" "$@" ||
    die "tests failed; they are listed above"
