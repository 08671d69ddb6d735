#!/usr/bin/env bash
# Measures every figure, or those whose benchmark matches a pattern, and prints each beside its target.
# --quick measures more briefly. Fails when a target is missed.
source "$(dirname "$0")/common.sh"

screen=1920x1080
options=()
pattern=.
for argument in "$@"; do
    case $argument in
        --quick) options+=(--quick) ;;
        -*) echo "usage: $0 [--quick] [PATTERN]" >&2; exit 2 ;;
        *) pattern=$argument ;;
    esac
done

install_packages tests

# Figures that are drawn depend on the window's size, so every machine measures on the same virtual screen.
if [[ ${QUORIX_BENCH_SCREEN:-} != "$screen" ]]; then
    export QUORIX_BENCH_SCREEN=$screen SDL_VIDEODRIVER=x11
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -noreset" "$0" "$@"
fi

build default build quorix_bench >&2

bench=$root/build/quorix_bench
mapfile -t names < <("$bench" --benchmark_list_tests --benchmark_filter="$pattern")
((${#names[@]})) || exit 2

# The game's state is static and memory is measured too, so each benchmark gets a process of its own.
status=0
for name in "${names[@]}"; do
    "$bench" --benchmark_filter="^$name\$" "${options[@]}" || status=1
done
exit $status
