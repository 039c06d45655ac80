#!/usr/bin/env bash
# Development: Vite serves the pages with hot reload on the loopback host and a development build
# of the shell loads them from there. Vite stops when the program does.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "${1:?path to the development build of quorvane}")
npx vite --config vite.config.ts --clearScreen false &
vite=$!
trap 'kill "$vite" 2>/dev/null || true' EXIT
for _ in $(seq 150); do
  (exec 3<>/dev/tcp/127.0.0.1/5173) 2>/dev/null && break
  kill -0 "$vite" 2>/dev/null || { echo "Vite did not start" >&2; exit 1; }
  sleep 0.2
done
bash scripts/run.sh "$exe"
