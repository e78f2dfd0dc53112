#!/usr/bin/env bash
# Runs a command on an X display of its own (run_with_xvfb.sh) with a real window manager,
# openbox, as a desktop has one: windows get frames, placement and focus from it. A missing
# piece is named by its Debian package.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
  if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is missing: install the Debian package openbox (bash scripts/install-deps.sh does)" >&2
    exit 1
  fi
  if ! command -v xprop >/dev/null 2>&1; then
    echo "xprop is missing: install the Debian package x11-utils (bash scripts/install-deps.sh does)" >&2
    exit 1
  fi
  exec "$here/../desktop_gui/run_with_xvfb.sh" "$here/run_with_openbox.sh" --inside "$@"
fi
shift
wm_log=$(mktemp)
openbox --sm-disable >"$wm_log" 2>&1 &
wm_pid=$!
stop_wm() {
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  rm -f "$wm_log"
}
trap stop_wm EXIT
# The manager announces itself on the root window once it manages the screen.
for _ in $(seq 1 500); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "openbox ended at start:" >&2; cat "$wm_log" >&2; exit 1; }
  sleep 0.02
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "openbox did not take the screen" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
