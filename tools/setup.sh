# Shared by run.sh, test.sh and tools/tidy.sh: installs what is missing, and builds. Sourced from the project's root.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsndfile1-dev libjsoncpp-dev libssl-dev libcurl4-openssl-dev
    libgl1 libegl1 libgles2 libgl1-mesa-dri
    python3 librsvg2-bin optipng sox libsox-fmt-base libsox-fmt-mp3 fontconfig fonts-lato fonts-bebas-neue fonts-league-spartan
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format
    xvfb xauth xdotool default-jdk-headless
)

say() { printf '==> %s\n' "$*"; }

die() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || { say "Not a Debian system; these packages' like must be there: $*"; return; }
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        die "could not install: ${missing[*]}"
}

# configure PRESET FOLDER TESTS, where TESTS is ON, OFF, or KEEP for a folder's earlier choice (else OFF).
configure() {
    local preset=$1 folder=$2 tests=$3
    if [[ $tests == KEEP ]]; then
        grep -qsx 'SWEETSPOT_TESTS:BOOL=ON' "$folder/CMakeCache.txt" && tests=ON || tests=OFF
    fi
    if [[ ! -f $folder/build.ninja ]] || ! grep -qsx "SWEETSPOT_TESTS:BOOL=$tests" "$folder/CMakeCache.txt"; then
        say "Configuring $folder"
        cmake --preset "$preset" -DSWEETSPOT_TESTS="$tests" --log-level=WARNING >/dev/null || die "CMake could not configure $folder"
    fi
}

# build PRESET FOLDER TESTS [TARGET...]
build() {
    local folder=$2
    configure "$1" "$2" "$3"
    shift 3
    say "Building in $folder (the first time takes some minutes)"
    cmake --build "$folder" ${1:+--target "$@"} || die "the build failed; the first error is above"
}

prepare_sanitizers() {
    # When a library loaded at run time (the GL driver's shader compiler) first touches its thread-locals, the leak
    # checker guesses where their block lies from a header that glibc no longer writes. Mostly it finds nothing and
    # scans nothing; but when the block happens to start 16 bytes into a page, it takes heap bytes for a range and
    # crashes scanning it at exit ("Tracer caught signal 11"), in whichever test the heap's layout picks. Without the
    # interception the same memory is scanned, and nothing is guessed.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1
}

prepare_thread_checks() {
    # A race fails its test at once. The suppressions are for libraries that the game does not build, whose own
    # locking the checker cannot see.
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/threads.supp
}
