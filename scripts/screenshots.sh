#!/usr/bin/env bash
# Draws every panel, as a player who has been at it for a while sees it, into a folder: by default
# build/screenshots. Needs no display.
source "$(dirname "$0")/common.sh"

if (($# > 1)) || [[ ${1-} == -* ]]; then
    echo "usage: $0 [FOLDER]" >&2
    exit 2
fi
folder=${1:-$root/build/screenshots}

install_packages tests
build default build tour_tests >&2

mkdir -p "$folder"
QUORIX_SCREENSHOTS=$folder "$root/build/tour_tests" --gtest_brief=1
echo "The pictures are in $folder"
