#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize, under AddressSanitizer and UBSan; other options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
open_closed_streams

preset=release
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize
  shift
fi
install_packages
build $preset
ctest --test-dir build/$preset --parallel "$(nproc)" --output-on-failure "$@"
