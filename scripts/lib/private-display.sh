# Sourced by the measuring scripts: starts a private Xvfb and points the program at it, with a
# scratch folder $work for its settings, data and runtime files. Both go at exit; a script with
# more to stop sets its own EXIT trap and calls stop_private_display from it.
command -v Xvfb >/dev/null || { echo "missing tool: Xvfb (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
stop_private_display() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_private_display EXIT
# Xvfb writes the display number once it accepts clients.
for _ in $(seq 1 500); do grep -q . "$work/display" && break; sleep 0.01; done
grep -q . "$work/display" || { echo "Xvfb did not start" >&2; exit 2; }
mkdir -m 700 "$work/run"

export DISPLAY=":$(head -n 1 "$work/display")" GDK_BACKEND=x11 GDK_GL=disable NO_AT_BRIDGE=1
export SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
