#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The arguments go to ctest: -R Shop.
source "$(dirname "$0")/common.sh"

install_packages tests
build default build
run_tests build "$@"
