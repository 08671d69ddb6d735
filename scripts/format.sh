#!/usr/bin/env bash
# Formats the C++ sources. With --check it changes nothing and fails when something is not formatted.
source "$(dirname "$0")/common.sh"

case ${1:-} in
    "") mode=(-i) ;;
    --check) mode=(--dry-run --Werror) ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

cd "$root"
find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
