#!/usr/bin/env bash
# The soak tests in full, eight seeds of each: 160 seasons, 200,000 random acts under the sanitizers, 500 kills and a
# kill at every file step of each gift's payment, and every save damaged in four ways at eight stages of a career. See
# docs/playtest.md.
#   tools/soak.sh [careers|monkey|kills|damage]...      JOBS=3 limits how many run at once
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

declare -A tests=([careers]='*WholeCareer' [monkey]='MonkeySoak.*' [kills]='*AKillLoses*:*AKillAtAnyFileStep*' [damage]='DamageSoak.*')
(($#)) || set -- careers monkey kills damage
install_packages "${game_packages[@]}" "${test_packages[@]}"

run_seed() {
    local log=$folder/soak-$proof-$1.log verdict=passed
    SOAK_FULL=1 SOAK_SEED=$1 "$folder/soak_tests" --gtest_filter="$filter" >"$log" 2>&1 || verdict="FAILED, see $log"
    echo "$proof, seed $1: $verdict; $(grep -o '^measured: [^:]*' "$log" | paste -sd ';' -)"
    [[ $verdict == passed ]]
}
export -f run_seed

failed=0
for proof; do
    filter=${tests[$proof]:-}
    [[ $filter ]] || die "there is no soak test called $proof"
    preset=default folder=build
    if [[ $proof == monkey ]]; then
        preset=sanitize folder=build-sanitize
        prepare_sanitizers
    fi
    build $preset $folder ON
    export proof filter folder
    seq 8 | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'run_seed "$0"' || failed=1
done
((!failed)) || die "soak tests failed; each log says how to play its failure again"
