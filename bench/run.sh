#!/usr/bin/env bash
# Benchmarks: start-up and memory against MiniBrowser, the embedded set's size, the cost of one
# asset request, and the page benchmarks. Figures go to bench/results/ and are copied by hand
# into bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?build folder}")
mkdir -p bench/results
"$build/quorvane_bench" --benchmark_format=console --benchmark_out=bench/results/native.json \
  --benchmark_out_format=json
# The programs start on a session bus with an unlocked keyring: sealed stores ask the keychain
# for their key as they start.
QUORVANE_EXE="$build/quorvane" xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
  scripts/with-login-keyring.sh npx vitest run --config bench/vitest.config.ts
# Every page and store benchmark once, in the page project (UTC); the zones' projects would run each again.
npx vitest bench --run --project web
