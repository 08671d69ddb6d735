#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The arguments go to the game: try --help.
source "$(dirname "$0")/common.sh"

install_packages game
build default build quorix >&2
exec "$root/build/quorix" "$@"
