#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest, on the offscreen platform,
# then every fuzz target for a short bounded run (scripts/fuzz.sh), so that
# a reader that crashes on a strange file fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
bash scripts/fuzz.sh 20000
