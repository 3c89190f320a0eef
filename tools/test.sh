#!/usr/bin/env bash
# Installs what is missing, then the gates: the format check, the sanitizer build and every test with
# CTest, each test program once more as four shuffled processes (the same orders each run; TEST_SEED=N
# tries another), clang-tidy, each fuzz target briefly, and the server's and the HTTP client's tests under
# ThreadSanitizer.
# Ends with CTest's summary of the main run; fails when any gate fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
logs=build/gates
mkdir -p "$logs"
step() { echo "== $1 (at ${SECONDS}s)"; }
failed=()
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

step "format"
tools/check-format.sh || failed+=(format)

step "configure"
for preset in asan clang tsan; do cmake --preset "$preset" >/dev/null; done

# Builds one after another with every core (memory stays bounded); clang-tidy reads only the
# configuration, so it runs beside them at low priority and takes the cores they leave idle.
step "clang-tidy (in the background) and the asan build"
TIDY_JOBS="$jobs" nice -n 15 tools/tidy.sh >"$logs/tidy.txt" 2>&1 &
tidy=$!
cmake --build --preset asan -j "$jobs"

step "asan tests"
ctest --preset asan -j "$jobs" >"$logs/asan-tests.txt" 2>&1 || failed+=(tests)

# Beside the builds below, at a lower priority on every core: the builds keep the cores while they run,
# and the shards (the long programs cut in four) take them all once the builds are done.
step "shuffled single-process pass of each test program (in the background)"
SHUFFLE_JOBS="$jobs" nice -n 5 tools/shuffled-tests.sh "${TEST_SEED:-1}" >"$logs/shuffled.txt" 2>&1 &
shuffled=$!

step "clang build (the fuzz targets) and the tsan build"
mapfile -t fuzzers < <(ls fuzz/*_fuzz.cpp | sed 's|fuzz/|fuzz_|; s|_fuzz.cpp||')
cmake --build --preset clang -j "$jobs" --target "${fuzzers[@]}"
cmake --build --preset tsan -j "$jobs"

step "fuzz targets and tsan tests"
FUZZ_JOBS=$(( (jobs + 1) / 2 )) tools/fuzz.sh "${FUZZ_SECONDS:-20}" >"$logs/fuzz.txt" 2>&1 &
fuzz=$!
ctest --preset tsan -j "$(( (jobs + 1) / 2 ))" >"$logs/tsan-tests.txt" 2>&1 || failed+=(tsan)
wait "$fuzz" || failed+=(fuzz)
cat "$logs/fuzz.txt"
tail -n 3 "$logs/tsan-tests.txt"

step "waiting for the shuffled pass"
wait "$shuffled" || failed+=(shuffled)
cat "$logs/shuffled.txt"

step "waiting for clang-tidy"
wait "$tidy" || failed+=(tidy)
cat "$logs/tidy.txt"

step "done"
if printf '%s\n' "${failed[@]}" | grep -qx tsan; then grep -E -B2 -A30 'WARNING: ThreadSanitizer|FAILED|Failure' "$logs/tsan-tests.txt" | head -80; fi
cat "$logs/asan-tests.txt"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed gates: ${failed[*]}"
  exit 1
fi
