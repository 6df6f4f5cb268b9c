#!/usr/bin/env bash
# The renderer compared cell by cell through a terminal emulator: a screen
# of every PC character and every colour attribute, all 80 columns and all
# rows, with the cursor, at 80x25 and at 80x24 (where the bottom row takes
# the place of a frame line above it, or the view starts at row 2).
set -u
build_dir=$1
checker="$(dirname "$0")/terminal_cells.py"
# Debian's python3-pyte is there for the system's own python3.
python=/usr/bin/python3
"$python" -c 'import pyte' 2>/dev/null || { echo "SKIP: python3-pyte is not installed (scripts/install-deps)"; exit 77; }
for rows in 25 24; do
  for mode in text framed; do
    "$python" "$checker" "$build_dir/tests/render_probe" "$mode" "$rows" || exit 1
  done
done
echo "PASS"
