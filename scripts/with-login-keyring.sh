#!/usr/bin/env bash
# Runs a command with an unlocked login keyring of its own on the present session bus (start it
# inside dbus-run-session). The Secret Service then has a default collection at once: a keyring
# started on demand on a bare bus would hold the program's first keychain call on its "new
# keyring" prompt for ever. The keyring is a throwaway one for tests and benchmarks; its files go
# when the command ends, and the command's exit status is kept.
set -uo pipefail
keyrings=$(mktemp -d)
trap 'rm -rf "$keyrings"' EXIT
echo -n e2e | XDG_DATA_HOME=$keyrings gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
"$@"
