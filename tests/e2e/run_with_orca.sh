#!/usr/bin/env bash
# Runs a command where a blind player meets the program: the accessibility bus in a D-Bus session
# of its own (run_with_atspi.sh) and a real window manager (run_with_openbox.sh), so that the
# screen reader Orca, which the command starts, follows focus as on a desktop. A missing piece is
# named by its Debian package (a missing Orca by the test itself, so that its listing works
# without it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in openbox:openbox xprop:x11-utils; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "${tool%%:*} is missing: install the Debian package ${tool#*:}" \
         "(bash scripts/install-deps.sh does)" >&2
    exit 1
  fi
done
exec "$here/run_with_atspi.sh" "$here/run_with_openbox.sh" --inside "$@"
