#!/usr/bin/env bash
# Makes the packaging icons in manifest/icons from the 512-pixel app icon. The results are
# committed; run this again only when the picture changes. The 32-pixel window icon is drawn
# by hand for its size and is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
src=web/public/icon-512.png
out=manifest/icons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

png() { convert "$src" -resize "$1x$1" -strip -define png:exclude-chunks=date,time "PNG32:$2"; }
png 128 "$out/128x128.png"
png 256 "$out/128x128@2x.png"
for size in 16 32 48 64 128 256; do png "$size" "$tmp/$size.png"; done
convert "$tmp"/{16,32,48,64,128,256}.png "$out/icon.ico"

# An ICNS file is a "icns" header and its total length, then entries of a four-letter type,
# the entry's length and PNG data: ic07 is 128 px, ic08 256 px, ic09 512 px.
png 512 "$tmp/512.png"
python3 - "$tmp" "$out/icon.icns" <<'PY'
import struct, sys
tmp, target = sys.argv[1], sys.argv[2]
entries = b''
for kind, size in ((b'ic07', 128), (b'ic08', 256), (b'ic09', 512)):
    data = open(f'{tmp}/{size}.png', 'rb').read()
    entries += kind + struct.pack('>I', 8 + len(data)) + data
open(target, 'wb').write(b'icns' + struct.pack('>I', 8 + len(entries)) + entries)
PY
