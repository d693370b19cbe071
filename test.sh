#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the format and runs every test. Needs no display or sound card.
#   ./test.sh [--sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=default folder=build
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build-sanitize
    shift
    prepare_sanitizers
fi

install_packages "${game_packages[@]}" "${test_packages[@]}"
build $preset $folder ON

say "Checking the format"
find platform src desktop tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror ||
    die "the files above need clang-format -i"

say "Running the tests"
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "$@" || die "tests failed; they are listed above"
