#!/usr/bin/env bash
# Starts the reference server on loopback (unless PETHOUSE_SERVER gives a server address), points the
# game at it through a settings file of this run, and opens the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
state="${XDG_DATA_HOME:-$HOME/.local/share}/pethouse-dev"
mkdir -p "$state/server"
settings="$state/settings.json"
server_pid=""

cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT

# Starts the server on a port (0: any free one); sets `address`, left empty when it did not start.
start_server() {
  address=""
  log="$state/server.log"
  "$build/server/pethouse-server" --data "$state/server" --port "$1" --storage "$build/storage/Android33" \
    --settings config/settings.json >"$log" 2>&1 &
  server_pid=$!
  for _ in $(seq 1 100); do
    address=$(sed -n 's/^listening on \(.*\)$/\1/p' "$log" | head -n 1)
    [ -n "$address" ] && return
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$server_pid" 2>/dev/null || true
  server_pid=""
}

if [ -z "${PETHOUSE_SERVER:-}" ]; then
  # A stable port keeps the package addresses, and so the package cache, the same across runs.
  start_server "${PETHOUSE_PORT:-8765}"
  [ -n "$address" ] || start_server 0
  [ -n "$address" ] || { echo "the reference server did not start; see $state/server.log" >&2; exit 1; }
  PETHOUSE_SERVER="http://$address"
fi

python3 - "$PETHOUSE_SERVER" config/settings.json "$settings" <<'PY'
import json, sys
server, source, target = sys.argv[1:4]
settings = json.load(open(source))
settings["webServer"] = server
settings["storageEndpoint"] = server + "/storage"
settings["networkTimePage"] = server + "/time"
json.dump(settings, open(target, "w"), indent=2)
PY

"$build/app/pethouse" --settings "$settings" --resources "$build/resources" "$@"
