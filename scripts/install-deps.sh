#!/usr/bin/env bash
# Installs what building and running need on Debian 12, only when something is missing.
# With --test it also installs what only the tests, the linters and the benchmarks use.
set -euo pipefail

with_tests=false
for arg in "$@"; do
  case $arg in
    --test) with_tests=true ;;
    *) echo "usage: $0 [--test]" >&2 && exit 2 ;;
  esac
done

# Building the shell and the pages, and what the program uses while it runs.
packages=(
  build-essential cmake ninja-build pkg-config gperf
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libjavascriptcoregtk-4.1-dev
  libbrotli-dev brotli libasio-dev nlohmann-json3-dev libdbus-1-dev libsecret-1-dev libsqlite3-dev
  libsodium-dev
  libx11-dev libayatana-appindicator3-1 fonts-noto-color-emoji
  # Glyphs for the Japanese and Korean texts: without them those screens show nothing.
  fonts-noto-cjk
  nodejs npm
)

# Without a display, `make run` starts the program on a virtual one and saves a screenshot.
virtual_display=(xvfb xauth dbus imagemagick)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then packages+=("${virtual_display[@]}"); fi

# Only the tests: the formatter's check, native unit tests, fuzzers and benchmarks; Chromium for
# the browser tests (and, with poppler's pdftoppm, for printing exported pages to PDF and pictures);
# for the end-to-end tests WebKit's driver, a virtual display with a window manager and X tools, a
# session bus with a keyring, and the notification and portal stand-ins.
test_packages=(
  clang-format minisign
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  chromium poppler-utils
  webkit2gtk-driver "${virtual_display[@]}" dbus-x11 openbox xdotool x11-utils gnome-keyring
  python3 python3-gi gir1.2-glib-2.0
)
if $with_tests; then packages+=("${test_packages[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The machine may carry its own newer Node.js; only fall back to Debian's when none is there.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]+"${missing[@]}"}"; do [[ $p == nodejs || $p == npm ]] || filtered+=("$p"); done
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
