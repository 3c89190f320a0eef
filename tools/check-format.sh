#!/usr/bin/env bash
# Checks that C++ sources match .clang-format; lists each file that does not and how to mend it.
#   tools/check-format.sh                 every tracked source
#   tools/check-format.sh --changed [REF] sources changed since REF (default: the merge base with main)
#   tools/check-format.sh --fix [...]     rewrites the files instead of checking them
set -euo pipefail
cd "$(dirname "$0")/.."
# The style file is tuned against this version: another one may move a few lines.
format="$(command -v clang-format-14 || command -v clang-format)"
fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
if [ "${1:-}" = "--changed" ]; then
  base="${2:-$(git merge-base HEAD main 2>/dev/null || echo HEAD)}"
  mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'; \
                       git ls-files --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
[ ${#files[@]} -gt 0 ] || exit 0
if [ $fix -eq 1 ]; then
  printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 16 "$format" -i --style=file
  exit 0
fi
bad=$(printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 16 sh -c '
  for f; do "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$format")
if [ -n "$bad" ]; then
  echo "clang-format: these files differ from .clang-format (tools/check-format.sh --fix rewrites them):"
  echo "$bad" | sort | sed 's/^/  /'
  exit 1
fi
echo "clang-format: ${#files[@]} files match"
