#!/usr/bin/env bash
# Runs a command on an X display of its own (a private Xvfb), then stops the server, so that GUI
# tests need no display and never share one.
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: install the package xvfb (bash scripts/install-deps.sh)" >&2
  exit 1
fi
display_file=$(mktemp)
server_log=$(mktemp)
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is dropped. Tests that start the program twice in a row met exactly that.
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$server_log" &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file" "$server_log"
}
trap cleanup EXIT
# Xvfb writes the display number and a line break once it accepts clients.
for _ in $(seq 1 1000); do
  if grep -q . "$display_file" && [ "$(wc -l < "$display_file")" -ge 1 ]; then break; fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.01
done
display=$(head -n 1 "$display_file")
if [ -z "$display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
status=0
DISPLAY=":$display" GDK_BACKEND=x11 GDK_GL=disable NO_AT_BRIDGE=1 SDL_AUDIODRIVER=dummy "$@" || status=$?
# A failed run shows what the X server said, in case the display went away under it.
if [ "$status" -ne 0 ] && [ -s "$server_log" ]; then
  echo "--- the X server (:$display) said:" >&2
  tail -n 40 "$server_log" >&2
fi
if ! kill -0 "$xvfb_pid" 2>/dev/null; then echo "the X server :$display ended during the run" >&2; fi
exit "$status"
