#!/usr/bin/env bash
# Sets up and builds, runs every fuzz target for a short bounded run
# (scripts/fuzz.sh), so that a reader that crashes on a strange file fails
# here, then every test with ctest on the offscreen platform: its summary
# closes the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bash scripts/fuzz.sh 20000
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
