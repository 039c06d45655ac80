#!/usr/bin/env bash
# End-to-end tests of the real executable: a virtual display, a session bus of their own and a
# keyring on it, WebKit's WebDriver starting the program with --automation.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$(realpath "${1:?path to the quorvane executable}")
shift
export QUORVANE_EXE="$exe"
# Further arguments pick test files, as vitest takes them (`run.sh EXE tests/e2e/frame.e2e.ts`).
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  dbus-run-session -- bash -c 'keyrings=$(mktemp -d); trap "rm -rf $keyrings" EXIT
    # A login keyring of its own, unlocked, so the Secret Service has a default collection.
    echo -n e2e | XDG_DATA_HOME=$keyrings gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
    npx vitest run --config tests/e2e/vitest.config.ts "$@"' e2e "$@"
