#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (apart from the main build, which stays on g++) and runs
# each for a bounded time, starting from its seed corpus. A crash, a leak, undefined behaviour or a
# broken invariant stops the script with the failing input kept under the build folder.
#
# Usage: bash tests/fuzz/run.sh [seconds per target, default 15] [build folder, default build/fuzz]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-15}
out=$(realpath -m "${2:-build/fuzz}")
mkdir -p "$out"

cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=all -Isrc -DASIO_STANDALONE -DASIO_NO_DEPRECATED)

# The embedded pages, generated the way the main build does it, for the asset target.
if [[ ! -f web/dist/index.html ]]; then npm run --silent build; fi
gen="$out/gen/assets"
mkdir -p "$gen"
if [[ ! -f "$gen/table.cpp" || -n $(find web/dist scripts/embed-assets.mjs -newer "$gen/table.cpp" -print -quit) ]]; then
  node scripts/embed-assets.mjs --dist web/dist --out "$gen" --gperf gperf >/dev/null
fi
brotli_libs=$(pkg-config --libs libbrotlidec)

# target -> the program sources it exercises (and any extra link flags)
declare -A sources=(
  [mcp_request]="src/mcp/endpoint_http.cpp src/mcp/relay_wire.cpp src/framework/text.cpp src/mcp/agent.cpp"
  [relay_wire]="src/mcp/relay_wire.cpp src/framework/text.cpp"
  [ipc_message]="src/framework/ipc_message.cpp"
  [assets]="src/framework/assets.cpp $gen/table.cpp $gen/blob.S $brotli_libs"
  [grants]="src/framework/grants.cpp src/framework/paths.cpp"
)
# Inputs longer than this teach nothing more and only slow the quadratic matchers down.
declare -A max_len=([mcp_request]=8192 [relay_wire]=8192 [ipc_message]=8192 [assets]=2048 [grants]=2048)
targets=(mcp_request relay_wire ipc_message assets grants)

build() {
  local name=$1 exe="$out/${1}_fuzz"
  local inputs=(tests/fuzz/"${name}"_fuzz.cpp ${sources[$name]})
  local newest=0
  for f in "${inputs[@]}" src/mcp/*.hpp src/framework/*.hpp; do
    [[ $f == -* || ! -f $f ]] && continue
    (($(stat -c %Y "$f") > newest)) && newest=$(stat -c %Y "$f")
  done
  if [[ -x $exe && $(stat -c %Y "$exe") -ge $newest ]]; then return 0; fi
  "$cxx" "${flags[@]}" "${inputs[@]}" -o "$exe.tmp" && mv "$exe.tmp" "$exe"
}

pids=()
for t in "${targets[@]}"; do
  build "$t" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done

status=0
for t in "${targets[@]}"; do
  work="$out/corpus/$t"
  mkdir -p "$work" "$out/crashes"
  seeds=()
  [[ -d tests/fuzz/corpus/$t ]] && seeds=("tests/fuzz/corpus/$t")
  echo "== $t (${seconds}s)"
  if ! "$out/${t}_fuzz" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$out/crashes/$t-" \
      "$work" "${seeds[@]}" >"$out/$t.log" 2>&1; then
    tail -n 60 "$out/$t.log"
    echo "!! $t failed; the input is in $out/crashes/"
    status=1
  else
    tail -n 1 "$out/$t.log"
  fi
done
exit $status
