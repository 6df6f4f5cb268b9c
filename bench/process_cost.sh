#!/usr/bin/env bash
# What one converter process costs next to an empty one (/bin/true),
# measured side by side: the instructions it runs in user space (callgrind,
# which counts the same on a busy machine as on a quiet one) and its
# whole-process CPU time, user plus system, which holds what starting any
# process costs (hyperfine, or a timing loop without it).
# Usage: bench/process_cost.sh BUILD_DIR [COMMAND ...]
# Without commands it measures the longest run of years, hebciv 1/1/5344
# 1657: every Tishri 1 of the range.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [COMMAND ...]}
shift
if [[ $# -eq 0 ]]; then
  set -- "$build/hebciv 1/1/5344 1657"
fi

instructions() {
  local out
  out=$(mktemp)
  # shellcheck disable=SC2086  # the command is split into its words on purpose
  valgrind --tool=callgrind --callgrind-out-file=/dev/null $1 >/dev/null 2>"$out"
  awk '/Collected :/ {print $NF}' "$out"
  rm -f "$out"
}

if command -v valgrind >/dev/null; then
  empty=$(instructions /bin/true)
  printf '%-40s %12s instructions\n' /bin/true "$empty"
  for c in "$@"; do
    n=$(instructions "$c")
    printf '%-40s %12s instructions\n' "${c#"$build"/}" "$n"
  done
else
  echo "valgrind not found; instruction counts not measured"
fi
echo

# Whole-process CPU: hyperfine's User and System, side by side in one run
# so that both see the same load.
if command -v hyperfine >/dev/null; then
  hyperfine --shell=none --warmup 30 --min-runs 300 --style basic /bin/true "$@"
else
  echo "hyperfine not found; CPU time of 300 runs of each from the shell's times"
  for c in /bin/true "$@"; do
    # shellcheck disable=SC2086
    cpu=$( { time -p (for _ in $(seq 300); do $c >/dev/null; done) ; } 2>&1 |
           awk '/^user|^sys/ {s += $2} END {printf "%.2f", s * 1000 / 300}')
    echo "$c: $cpu ms user+system per run"
  done
fi
