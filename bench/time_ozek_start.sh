#!/usr/bin/env bash
# Measures ozek at a real 80x25 terminal (tmux): the time from starting it
# to the drawn main menu, the time from a key to the redrawn page in the
# manual's viewer, and the peak memory of a whole run. Then, side by side
# with Debian's `hebcal 2024` (a year's listing) as the reference, the
# processor time of ozek from start to the drawn menu and out (key 9),
# both on an 80x25 pseudo-terminal (bench/pty_cpu.py, 200 turns each).
#
#   bench/time_ozek_start.sh [BUILD_DIR] [RUNS]
#
# The times include tmux's own delay in showing the pane, so they are an
# upper bound of what ozek itself takes.
set -u
build_dir=${1:-build}
runs=${2:-10}
ozek=$(cd "$build_dir" && pwd)/ozek
bench_dir=$(cd "$(dirname "$0")" && pwd)
[ -x "$ozek" ] || { echo "no ozek in $build_dir" >&2; exit 1; }

work=$(mktemp -d)
socket=
trap '[ -n "$socket" ] && tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/ozek.sun"

now_ns() { date +%s%N; }
shown() { tmux -L "$socket" capture-pane -p -t main 2>/dev/null | grep -qF -- "$1"; }
# Polls until the text is shown; prints the milliseconds since start_ns.
wait_ms() {
  local text=$1 start_ns=$2 deadline=$((SECONDS + 10))
  until shown "$text"; do
    [ $SECONDS -gt $deadline ] && { echo "timeout waiting for $text" >&2; return 1; }
  done
  echo $((($(now_ns) - start_ns) / 1000000))
}

start_total=0 redraw_total=0 start_best=999999 redraw_best=999999
for ((run = 1; run <= runs; ++run)); do
  # A shell waits in the pane, so that the time is ozek's start alone and
  # not the start of the tmux server.
  [ -n "$socket" ] && tmux -L "$socket" kill-server 2>/dev/null
  socket=ozek-bench-$$-$run  # a server of its own for every run
  env -i PATH=/usr/bin:/bin TERM=xterm-256color HOME="$work" \
    tmux -L "$socket" -f /dev/null new-session -d -s main -x 80 -y 25 \
    "cd '$work' && exec bash --norc --noprofile"
  wait_ms "bash-" "$(now_ns)" >/dev/null || exit 1
  t0=$(now_ns)
  tmux -L "$socket" send-keys -t main "/usr/bin/time -f '%M' -o '$work/peak' '$ozek' n" Enter
  start_ms=$(wait_ms "Selection..." "$t0") || exit 1

  tmux -L "$socket" send-keys -t main 7
  wait_ms "F10:Quit" "$(now_ns)" >/dev/null || exit 1
  t1=$(now_ns)
  tmux -L "$socket" send-keys -t main PageDown
  redraw_ms=$(wait_ms "1. WHAT THE PACKAGE DOES" "$t1") || exit 1
  tmux -L "$socket" send-keys -t main F10
  wait_ms "Selection..." "$(now_ns)" >/dev/null || exit 1
  tmux -L "$socket" send-keys -t main 9
  for _ in $(seq 100); do [ -s "$work/peak" ] && break; sleep 0.05; done

  start_total=$((start_total + start_ms)); redraw_total=$((redraw_total + redraw_ms))
  ((start_ms < start_best)) && start_best=$start_ms
  ((redraw_ms < redraw_best)) && redraw_best=$redraw_ms
  peak_kib=$(cat "$work/peak" 2>/dev/null || echo "?")
  rm -f "$work/peak"
done

echo "start to drawn menu: best ${start_best} ms, mean $((start_total / runs)) ms (tmux included)"
echo "PgDn to redrawn page: best ${redraw_best} ms, mean $((redraw_total / runs)) ms (20 steps, tmux included)"
echo "peak memory (max RSS): ${peak_kib} KiB"

if command -v hebcal >/dev/null; then
  echo "processor time (user + system) on an 80x25 pseudo-terminal:"
  (cd "$work" && env -i PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 HOME="$work" \
    "$bench_dir/pty_cpu.py" 200 9 "$ozek" n -- '' hebcal 2024)
else
  echo "hebcal is not installed: no processor time beside it"
fi
