#!/usr/bin/env bash
# Each test program once more as a single process running all its tests in a shuffled order, the
# programs side by side: a test that leans on what an earlier test left (a template, a run state, a
# setting) fails here, where CTest's process per test cannot see it. The seed is printed; giving it again
# repeats every order. Each program is cut into SHUFFLE_SHARDS shards (gtest's own sharding, default 4),
# so the longest program no longer sets the length of the pass; a shard is still one process holding many
# tests in a shuffled order. The load tests are left out: they time themselves and run alone under CTest.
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
shards="${SHUFFLE_SHARDS:-4}"
export SHUFFLE_SEED="$seed" SHUFFLE_LOGS="$logs" SHUFFLE_SHARD_COUNT="$shards"
run_one() {
  local program="$1" shard="$2" started=$SECONDS
  local log="$SHUFFLE_LOGS/$program.$shard.log" name="$program (shard $((shard + 1))/$SHUFFLE_SHARD_COUNT)"
  if (cd "$(dirname "$SHUFFLE_LOGS")/tests" && GTEST_TOTAL_SHARDS="$SHUFFLE_SHARD_COUNT" GTEST_SHARD_INDEX="$shard" \
      timeout 1200 "./$program" --gtest_shuffle --gtest_random_seed="$SHUFFLE_SEED") >"$log" 2>&1; then
    echo "$name: passed in $((SECONDS - started)) s"
  else
    echo "$name: FAILED (seed $SHUFFLE_SEED; to repeat: GTEST_TOTAL_SHARDS=$SHUFFLE_SHARD_COUNT GTEST_SHARD_INDEX=$shard; whole output in $log)"
    grep -E '^\[  FAILED  \]|Failure|ERROR: |runtime error|terminate called' "$log" | head -20
    tail -n 5 "$log"
    return 1
  fi
}
export -f run_one
for program in "${programs[@]}"; do
  for ((shard = 0; shard < shards; shard++)); do echo "$program $shard"; done
done | xargs -P "${SHUFFLE_JOBS:-$(nproc)}" -L 1 bash -c 'run_one "$0" "$1"'
