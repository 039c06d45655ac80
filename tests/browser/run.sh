#!/usr/bin/env bash
# Browser tests: the built pages (web/dist, built first by `npm run build`) and small test pages
# made from the same modules, in Debian's Chromium, served from loopback.
set -euo pipefail
cd "$(dirname "$0")/../.."
[[ -f web/dist/index.html ]] || npm run build
exec npx vitest run --config tests/browser/vitest.config.ts "$@"
