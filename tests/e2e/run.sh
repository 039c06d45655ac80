#!/usr/bin/env bash
# End-to-end tests of the real executable: a virtual display, a session bus of their own and a
# keyring on it, WebKit's WebDriver starting the program with --automation.
#
# Files run side by side, each in a display and session bus of its own (the program is single
# instance per bus, and the window tests look at every window on their display). Files marked
# "e2e: fixed ports" listen on the program's fixed loopback ports, so they run one after another
# in a single batch. E2E_JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$(realpath "${1:?path to the quorvane executable}")
shift
export QUORVANE_EXE="$exe"

# Further arguments pick test files (`run.sh EXE tests/e2e/frame.e2e.ts`).
if (($#)); then files=("$@"); else files=(tests/e2e/*.e2e.ts); fi
fixed=() free=()
for f in "${files[@]}"; do
  if grep -q 'e2e: fixed ports' "$f"; then fixed+=("$f"); else free+=("$f"); fi
done
batches=()
((${#fixed[@]})) && batches+=("${fixed[*]}")
batches+=("${free[@]}")

# Half as many files at once as there are cores, but two even on two cores: a program under test
# mostly waits on its page and on the driver, and one file at a time would put two cores' run past
# an hour.
cores=$(nproc)
jobs=$((cores / 2))
((jobs < 2)) && jobs=2
((jobs > 4)) && jobs=4
jobs=${E2E_JOBS:-$jobs}

# The seeded kill sweeps (at-rest faults, saving under kill -9) are the longest files. With fewer
# than four cores they run the first half of their seeds, which keeps a two-core run well inside an
# hour; QUORVANE_SEED_SHARE=1 (or a count of one sweep's own) runs them all anywhere.
if ((cores < 4)) && [[ -z ${QUORVANE_SEED_SHARE:-} ]]; then
  export QUORVANE_SEED_SHARE=0.5
  echo "e2e: $cores cores: the seeded kill sweeps run half their seeds (QUORVANE_SEED_SHARE=1 for all)"
fi

logs=$(mktemp -d)
run_batch() { # index, files…
  local index=$1
  shift
  # A display number of its own per batch (concurrent xvfb-run -a can pick the same one), stepping
  # past displays that something else on the machine holds.
  local display=$((140 + index % 50))
  while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 50)); done
  # Without the keyboard's auto-repeat (-r): typed keys are a press and a release sent apart, and
  # on a busy machine the release can come late enough for the display to repeat the key.
  xvfb-run -n "$display" -s "-screen 0 1920x1080x24 -r" \
    dbus-run-session -- scripts/with-login-keyring.sh npx vitest run --config tests/e2e/vitest.config.ts "$@" >"$logs/$index.log" 2>&1
  echo $? >"$logs/$index.rc"
}

status=0
pids=()
index=0
for batch in "${batches[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  # shellcheck disable=SC2086
  run_batch "$index" $batch || true &
  pids+=("$!")
  index=$((index + 1))
done
wait
# The logs of failed batches come last, where a shortened view of the output (its tail) still shows them.
for want in pass fail; do
  for i in "${!pids[@]}"; do
    [[ $(cat "$logs/$i.rc" 2>/dev/null) == 0 ]] && got=pass || got=fail
    [[ $got == "$want" ]] || continue
    echo "== e2e: ${batches[$i]}"
    cat "$logs/$i.log"
    [[ $got == pass ]] || status=1
  done
done
for i in "${!pids[@]}"; do
  # A batch can fail before any test runs (a display that would not start): say so, by name.
  [[ $(cat "$logs/$i.rc" 2>/dev/null) == 0 ]] && continue
  echo "e2e: failed: ${batches[$i]}"
  # Each failed test by name with the first lines of its error.
  sed 's/\x1b\[[0-9;]*m//g' "$logs/$i.log" | grep -A4 -E '^ *FAIL ' | grep -v '^ *$' | head -30 || true
done
passed=$(cat "$logs"/*.log | sed 's/\x1b\[[0-9;]*m//g' | awk '/^ +Tests +/ { for (i = 1; i <= NF; i++) if ($(i + 1) == "passed") p += $i } END { print p + 0 }')
failed=$(cat "$logs"/*.log | sed 's/\x1b\[[0-9;]*m//g' | awk '/^ +Tests +/ { for (i = 1; i <= NF; i++) if ($(i + 1) == "failed") f += $i } END { print f + 0 }')
echo "e2e: $passed passed, $failed failed"
rm -rf "$logs"
exit $status
