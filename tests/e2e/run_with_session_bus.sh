#!/usr/bin/env bash
# Runs a command on an X display of its own (run_with_xvfb.sh) inside a D-Bus session of its own,
# as a desktop session has one. Without a session bus GTK's file and print dialogs fail to reach
# it, and the failed attempts stay allocated inside GIO and libdbus until the program ends, where
# the leak check would find them on every exit of a program that opened such a dialog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "dbus-run-session is missing: install the Debian package dbus-daemon" \
       "(bash scripts/install-deps.sh does)" >&2
  exit 1
fi
exec "$here/../desktop_gui/run_with_xvfb.sh" dbus-run-session -- "$@"
