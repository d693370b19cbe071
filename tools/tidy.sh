#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, on the sources under the given paths. Slow, so not part of test.sh.
#   tools/tidy.sh [PATH...]      paths from the project's root; JOBS=N sets how many run at once (default 3)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

# Debian 12's default, version 14, cannot parse the ranges of its own standard library.
tidy=clang-tidy-19
(($#)) || set -- platform desktop tools src

install_packages "${game_packages[@]}" "${test_packages[@]}" $tidy
configure default build ON

# The build's commands, less what only GCC knows. Clang reads the precompiled header's source instead.
database=$(mktemp -d)
trap 'rm -r "$database"' EXIT
sed -E 's/ -(fpch-preprocess|Wno-restrict|Winvalid-pch|Werror)\b//g; s/ -include / -Xclang -include -Xclang /' \
    build/compile_commands.json >"$database/compile_commands.json"

say "Running $tidy on $*"
find "$@" -name '*.cpp' | sort |
    xargs -P "${JOBS:-3}" -n 1 nice $tidy -p "$database" --quiet --extra-arg=-fno-caret-diagnostics ||
    die "clang-tidy found the faults above"
say "Clean"
