#!/usr/bin/env bash
# Times civheb and hebciv as whole processes and reports their peak memory.
# Usage: bench/time_converters.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
civheb="$build/civheb"
hebciv="$build/hebciv"
for program in "$civheb" "$hebciv"; do
  [[ -x $program ]] || { echo "not built: $program" >&2; exit 1; }
done

# The last supported days, the day farthest from its Tishri 1, today, an
# ordinary date and a run of many years.
cases=(
  "$civheb 12/31/3239"
  "$civheb 9/29/2000"
  "$civheb tb"
  "$hebciv 12/29/7000"
  "$hebciv 7/15/5748"
  "$hebciv 7/15/5344 100"
)

# /bin/true shows what starting any process costs on this machine.
if command -v hyperfine >/dev/null; then
  hyperfine --shell=none --warmup 20 --min-runs 200 --style basic /bin/true "${cases[@]}"
else
  echo "hyperfine not found; timing 200 runs of each with the shell's clock"
  for c in "${cases[@]}"; do
    start=$(date +%s%N)
    for _ in $(seq 200); do $c >/dev/null; done
    end=$(date +%s%N)
    echo "$c: $(( (end - start) / 200000 )) us per run"
  done
fi

echo
echo "Peak memory (maximum resident set size):"
if [[ -x /usr/bin/time ]]; then
  for c in /bin/true "${cases[@]}"; do
    kb=$( { /usr/bin/time -v $c >/dev/null; } 2>&1 | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')
    printf '  %-32s %6s KiB\n' "${c#"$build"/}" "$kb"
  done
else
  echo "  /usr/bin/time not found; peak memory not measured"
fi
