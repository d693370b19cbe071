#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source tools/setup.sh
    install_packages "${game_packages[@]}"
    build default build KEEP sweetspot
    say "Starting Sweet Spot"
)
exec "$root/build/sweetspot" "$@"
