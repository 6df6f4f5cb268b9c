#!/usr/bin/env bash
# The processor time of ozek from its start to the drawn main menu and
# out (key 9), side by side with `hebcal 2024` (a year's listing, the
# reference) and /bin/true (what starting any process costs), each on an
# 80x25 pseudo-terminal through the small C driver bench/pty_start.c, so
# that no interpreter's own cost is added to any child.
#
#   bench/start_ratio.sh [BUILD_DIR] [ROUNDS]
#
# ozek runs as an installed copy does: installed into a prefix of its own
# (cmake --install), started by its path from an empty folder that holds
# no manual, its sunset file in the user's folder (~/.config/ozek) of a
# home of its own, its bin folder as full as /usr/bin. Both `ozek n`
# (straight to the menu) and `ozek` (the title screen first, then a key)
# are measured.
set -eu
build_dir=$(cd "${1:-build}" && pwd)
rounds=${2:-100}
driver=$build_dir/bench/pty_start
[ -x "$driver" ] || { echo "not built: $driver (cmake --build $build_dir --target pty_start)" >&2; exit 1; }
command -v hebcal >/dev/null || { echo "hebcal is not installed (apt-get install hebcal)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
# An installed copy sits among the system's programs: the prefix's bin
# gets as many other names as /usr/bin holds, so that a start that read
# its own folder's listing would pay for it as the package would.
seq -f "$work/prefix/bin/other-%g" "$(ls /usr/bin | wc -l)" | xargs touch
mkdir -p "$work/run" "$work/home/.config/ozek"
printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/home/.config/ozek/ozek.sun"
cd "$work/run"
env -i HOME="$work/home" PATH="$work/prefix/bin:/usr/local/bin:/usr/bin:/bin" TERM=xterm-256color LANG=C.UTF-8 \
  "$driver" "$rounds" \
  "" "" hebcal 2024 -- \
  "" "" /bin/true -- \
  "Selection..." "9" "$work/prefix/bin/ozek" n -- \
  "Press any key" "x9" "$work/prefix/bin/ozek"
