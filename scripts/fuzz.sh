#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz/ and runs each
# for a bounded number of inputs, failing at the first crash, hang or leak.
#
#   bash scripts/fuzz.sh [inputs] [target...]
#
# inputs: per target, 20000 by default; -1 runs until stopped. Without a
# target name every target runs, FUZZ_PARALLEL of them at a time (8 by
# default, at most the cores), each into its log in build-fuzz/fuzz/logs/,
# shown whole when its target fails. What a run finds
# that is new stays in build-fuzz/fuzz/corpus/<target>, and an input that
# crashed in build-fuzz/fuzz/crashes/. FUZZ_JOBS sets the build's jobs,
# FUZZ_FLAGS adds libFuzzer options ("-max_len=1024"). FUZZ_SEED sets the
# draw: 1 by default, so that a run on a fresh clone finds what the same
# run found here; 0 draws a new one each run, for a longer search.
set -euo pipefail
cd "$(dirname "$0")/.."
inputs=${1:-20000}
shift || true

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTELO_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz -j "${FUZZ_JOBS:-$(nproc)}"

out="$PWD/build-fuzz/fuzz"  # absolute: a target works in a folder of its own
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(ls "$out/bin")
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
read -ra flags <<< "${FUZZ_FLAGS:-}"
mkdir -p "$out/crashes" "$out/logs"

# One target's run; its log is printed when it fails, and a mark left.
run() {
  local target=$1 log="$out/logs/$1.log"
  mkdir -p "$out/corpus/$target"
  if "$out/bin/$target" -runs="$inputs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -seed="${FUZZ_SEED:-1}" -artifact_prefix="$out/crashes/$target-" "${flags[@]}" \
      "$out/corpus/$target" "$out/seeds/$target" > "$log" 2>&1; then
    echo "Fuzzed $target: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo "$inputs inputs")"
  else
    echo "Fuzzing $target FAILED:"
    cat "$log"
    touch "$out/logs/$target.failed"
  fi
}

parallel=${FUZZ_PARALLEL:-8}
[ "$parallel" -gt "$(nproc)" ] && parallel=$(nproc)
rm -f "$out"/logs/*.failed
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run "$target" &
done
wait
! compgen -G "$out/logs/*.failed" > /dev/null
