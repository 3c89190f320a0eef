#!/usr/bin/env bash
# Each test program once more as a single process running all its tests in a shuffled order, the
# programs side by side: a test that leans on what an earlier test left (a template, a run state, a
# setting) fails here, where CTest's process per test cannot see it. The seed is printed; giving it again
# repeats every order. The load tests are left out: they time themselves and run alone under CTest.
#   tools/shuffled-tests.sh [SEED]       (default: a new seed; BUILD=build/asan, SHUFFLE_JOBS=all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build/asan}"
seed="${1:-$((RANDOM % 99999 + 1))}"
logs="$build/shuffled"
rm -rf "$logs"
mkdir -p "$logs"
echo "shuffled single-process pass, seed $seed (to repeat: tools/shuffled-tests.sh $seed)"
# The biggest programs (the longest runs) first, so the small ones fill the cores beside them.
mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -executable -name 'test_*' \
  ! -name 'test_*_load' -printf '%s %f\n' | sort -rn | cut -d' ' -f2)
run_one() {
  local program="$1" seed="$2" logs="$3" started=$SECONDS
  if (cd "$(dirname "$logs")/tests" && timeout 1200 "./$program" --gtest_shuffle --gtest_random_seed="$seed") \
      >"$logs/$program.log" 2>&1; then
    echo "$program: passed in $((SECONDS - started)) s"
  else
    echo "$program: FAILED (seed $seed; whole output in $logs/$program.log)"
    grep -E '^\[  FAILED  \]|Failure|ERROR: |runtime error|terminate called' "$logs/$program.log" | head -20
    tail -n 5 "$logs/$program.log"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${programs[@]}" | xargs -P "${SHUFFLE_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"
