#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: bugprone and performance checks) over every source of the clang build but
# the tests (which the sanitizer runs check), or over the files given (tests too); fails on any finding.
# Needs the clang configuration (cmake --preset clang).
#   tools/tidy.sh [FILE...]      (TIDY_JOBS processes at once, default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/clang
[ -f "$build/compile_commands.json" ] || cmake --preset clang >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, root)
    if path.startswith(root) and "/build/" not in path and not relative.startswith("tests/"): print(relative)
' "$build/compile_commands.json" | sort -u)
fi
log="$build/tidy.log"
printf '%s\n' "${files[@]}" |
  xargs -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy-16 -p "$build" --quiet --warnings-as-errors='*' \
  >"$log" 2>&1 && status=0 || status=1
if [ $status -ne 0 ]; then
  grep -E 'error:|warning:' "$log" | sort -u
  echo "clang-tidy: findings above (whole output in $log)"
  exit 1
fi
echo "clang-tidy: ${#files[@]} files clean"
