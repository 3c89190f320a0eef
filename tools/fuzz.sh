#!/usr/bin/env bash
# Runs each libFuzzer target of fuzz/ for a while from its seeds; fails when any finds a crash.
#   tools/fuzz.sh [SECONDS] [TARGET...]     (default 60 s, every target; FUZZ_JOBS targets at once)
# Needs the clang build (cmake --preset clang); findings and logs go to build/clang/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build=build/clang
mapfile -t all < <(ls fuzz/*_fuzz.cpp | sed 's|fuzz/||; s|_fuzz.cpp||')
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
cmake --build "$build" --target "${targets[@]/#/fuzz_}" >/dev/null

symbolizer="$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)"
[ -z "$symbolizer" ] || export ASAN_SYMBOLIZER_PATH="$symbolizer"
work="$build/fuzz/run"
rm -rf "$work"
mkdir -p "$work"
run_one() {
  local name="$1" dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/findings"
  if ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" "fuzz/corpus/$name" \
      >"$dir/log" 2>&1; then
    echo "fuzz $name: no crash in ${seconds}s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" \
      | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "fuzz $name: CRASH, input in $dir/findings/"
    grep -E -A12 'ERROR: |==ERROR|deadly signal|uncaught|what\(\)' "$dir/log" | head -40
    return 1
  fi
}
export -f run_one
export work build seconds
printf '%s\n' "${targets[@]}" |
  xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'run_one {}' && status=0 || status=1
exit $status
