#!/usr/bin/env bash
# Measures every figure, or those whose benchmark matches a pattern, and prints each beside its target.
# --quick measures more briefly. Fails when a target is missed.
source "$(dirname "$0")/common.sh"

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
build default build quorix_bench >&2

bench=$root/build/quorix_bench
mapfile -t names < <("$bench" --benchmark_list_tests --benchmark_filter="$pattern")
((${#names[@]})) || exit 2

# The game's state is static and memory is measured too, so each figure gets a process of its own.
status=0
for name in "${names[@]}"; do
    "$bench" --benchmark_filter="^$name\$" "${options[@]}" || status=1
done
exit $status
