#!/bin/sh
# to_cp1252.sh <source> <seed> [blocks]: a shipped text file as the suite
# folder holds it, Windows-1252 with CR LF line ends, as a seed. With
# "blocks", one seed per block instead, <seed>-<n>: a line that starts with
# "$" (a marker) opens a block, so that each seed stays small; <seed> is
# then only a mark of the work done.
set -e
mkdir -p "$(dirname "$2")"
if [ "${3:-}" != blocks ]; then
  iconv -f UTF-8 -t WINDOWS-1252 "$1" | sed 's/\r*$/\r/' > "$2"
  exit 0
fi
rm -f "$2"-*
iconv -f UTF-8 -t WINDOWS-1252 "$1" | sed 's/\r*$/\r/' |
  awk -v seed="$2" '/^\$/ { if (out) close(out); out = sprintf("%s-%04d", seed, ++n) } out { print > out }'
touch "$2"
