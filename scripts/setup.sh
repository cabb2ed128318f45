#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-noto-color-emoji
  xvfb xauth
  hunspell hunspell-fr-classical poppler-utils
  # the typographic hyphenation that tools/melkavi_syllabes.py cross-checks its cuts with
  hyphen-fr python3-pyphen
  # French conjugations for tools/conjugaison/ and the conjugation data tests
  verbiste
  # French transcriptions for the spelling course's block generators (tools/melkavi_blocs*.py)
  espeak-ng
  # the fuzz targets: clang, its sanitizer and libFuzzer runtimes, llvm-symbolizer
  clang libclang-rt-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
