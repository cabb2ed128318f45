#!/usr/bin/env bash
# Sets up, builds, assembles the suite folder and starts the launcher from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/suite
if [ -x ./vantelo ]; then
  exec ./vantelo
fi
echo "The suite folder is ready in $(pwd); the launcher is not built yet."
