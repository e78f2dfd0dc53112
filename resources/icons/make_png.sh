#!/usr/bin/env bash
# Renders the 48 x 48 PNG icons from the SVG drawings beside this script (gdk-pixbuf's SVG loader).
set -euo pipefail
cd "$(dirname "$0")"
for name in io.github.numora.Numora application-x-numora-sudoku; do
  gdk-pixbuf-thumbnailer -s 48 "$PWD/$name.svg" "$PWD/$name-48.png"
done
