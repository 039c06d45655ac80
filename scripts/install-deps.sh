#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config gperf clang-format
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libjavascriptcoregtk-4.1-dev
  libbrotli-dev brotli libasio-dev nlohmann-json3-dev libdbus-1-dev libsecret-1-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  libx11-dev libayatana-appindicator3-1 xdotool openbox x11-utils
  webkit2gtk-driver xvfb xauth dbus dbus-x11 gnome-keyring imagemagick fonts-noto-color-emoji
  chromium
  python3 python3-gi gir1.2-glib-2.0 nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The machine may carry its own newer Node.js; only fall back to Debian's when none is there.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ $p == nodejs || $p == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
