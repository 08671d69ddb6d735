# shellcheck shell=bash
# What the other scripts share. Source it; it leaves the working directory alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# listed_packages game|tests
listed_packages() {
    local stop='/^\[tests\]/d'
    [[ $1 == game ]] && stop='/^\[tests\]/,$d'
    sed -e "$stop" -e '/^#/d' -e '/^$/d' "$root/scripts/packages.txt"
}

# Without dpkg only the tools and the libraries can be looked for, under the names they give themselves.
name_missing_dependencies() {
    local name missing=()
    for name in c++ cmake ninja pkg-config protoc grpc_cpp_plugin; do
        command -v "$name" >/dev/null || missing+=("$name")
    done
    for name in sdl2 SDL2_image SDL2_mixer fontconfig freetype2 libcurl nlohmann_json pugixml fmt spdlog CLI11 glm \
        libpng grpc++ protobuf sqlite3 cpp-httplib gmock benchmark; do
        pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    echo "Please install: ${missing[*]}. scripts/packages.txt has the Debian names of all that is needed." >&2
    exit 1
}

# install_packages game|tests
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        name_missing_dependencies
        return
    fi

    local wanted installed missing as_root=()
    mapfile -t wanted < <(listed_packages "$1")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(sed -n 's/^installed //p' <<<"$installed"))
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing the missing packages: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing the missing packages through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        echo "There is no sudo here. As root, please run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: everything when no target is named.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

# run_whole_programs FOLDER SEED: each test program of the build in one process, as a developer runs it,
# with its tests shuffled by SEED, several programs at a time. Prints a line for each program and the
# failures and the end of the output of each that fails; the whole output is kept beside the programs.
run_whole_programs() {
    local folder=$root/$1 seed=$2 logs program directory name jobs=0 most failed=()
    logs=$folder/whole-runs
    most=$(($(nproc) / 2 + 1))
    rm -rf "$logs"
    mkdir -p "$logs"
    while IFS=$'\t' read -r program directory; do
        [[ -n $program ]] || continue
        run_whole_program "$program" "$directory" "$seed" "$logs/$(basename "$program")" &
        jobs=$((jobs + 1))
        if ((jobs >= most)); then
            wait -n
            jobs=$((jobs - 1))
        fi
    done <"$folder/test_programs.txt"
    wait

    for program in "$logs"/*.status; do
        name=$(basename "$program" .status)
        [[ $(<"$program") == 0 ]] || failed+=("$name")
    done
    ((${#failed[@]})) || return 0
    for name in "${failed[@]}"; do
        echo "-- $name, seed $seed, exit status $(<"$logs/$name.status"): $logs/$name.log"
        grep -E '^\[  FAILED  \] ' "$logs/$name.log" | sort -u || true
        tail -n 30 "$logs/$name.log"
    done
    echo "Failed when run whole with --gtest_shuffle --gtest_random_seed=$seed: ${failed[*]}" >&2
    return 1
}

# run_whole_program PROGRAM FOLDER SEED LOG: one of the above. It always succeeds, and leaves the status
# in LOG.status.
run_whole_program() {
    local program=$1 directory=$2 seed=$3 log=$4 status=0 start=$SECONDS
    # A hung program gives up long after the slowest is done.
    (cd "$directory" && timeout 1800 "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_color=no) \
        >"$log.log" 2>&1 || status=$?
    echo "$status" >"$log.status"
    printf '%-13s %-24s %4d s\n' "$( ((status)) && echo "failed ($status)" || echo passed)" "$(basename "$program")" \
        $((SECONDS - start))
}
