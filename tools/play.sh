#!/usr/bin/env bash
# Installs what is missing, builds the game, starts the reference server on loopback (unless
# PETHOUSE_SERVER names one) and opens the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec bash tools/run-local.sh "$@"
