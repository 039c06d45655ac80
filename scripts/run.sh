#!/usr/bin/env bash
# Starts the program. Without a display it runs on a virtual one with a session bus of its own
# and saves a screenshot of the screen after a few seconds.
set -euo pipefail
exe=$(realpath "${1:?path to the quorvane executable}")
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe"
fi
shot="$(pwd)/build/screenshot.png"
echo "No display: running on a virtual one; a screenshot goes to $shot"
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash -c '
  "$1" & pid=$!
  sleep 6
  import -window root "$2" && echo "Screenshot saved: $2"
  wait $pid' _ "$exe" "$shot"
