#!/usr/bin/env bash
# The cost of a Jewish year report shown on the screen (menu item 2 to its
# "Press any key"), side by side with a year listing of Debian's `hebcal`
# (`hebcal 2024`) written to the same kind of terminal, as a reference.
# Both run on a pseudo-terminal of 80x25 made by `script`; each cost is
# counted in instructions by valgrind (callgrind): the report's as a whole
# run less a run that only starts and quits (the prompts, the report and
# the menu drawn again), and the report screen itself. (Both take a few milliseconds
# of CPU, too little for the clock to tell apart.)
#
#   bench/time_report_screen.sh [BUILD_DIR]
set -u
build_dir=${1:-build}
ozek=$(cd "$build_dir" && pwd)/ozek
[ -x "$ozek" ] || { echo "no ozek in $build_dir" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/ozek.sun"
cd "$work"

# Runs the command on an 80x25 pseudo-terminal with the keys as its input.
on_terminal() {  # keys command...
  local keys=$1
  shift
  printf '%b' "$keys" | TERM=xterm-256color LANG=C.UTF-8 \
    script -qfec "stty rows 25 cols 80; $*" /dev/null >/dev/null 2>&1
}

instructions() {  # keys command...
  local keys=$1
  shift
  rm -f "$work/callgrind.out"
  on_terminal "$keys" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@"
  awk '/^summary:/ {print $2}' "$work/callgrind.out"
}

report_keys='2\r\rx9'   # item 2, the offered year, the screen, a key, quit
quit_keys='9'

whole=$(instructions "$report_keys" "$ozek" n)
# The report screen itself, from the answer to the destination question
# to its key prompt: the report's function less the question.
screen=$(callgrind_annotate --inclusive=yes "$work/callgrind.out" 2>/dev/null | tr -d , |
  awk '/writeJewishYearReport\(.*\) \[/ {r = $1} /chooseOutput\(.*\) \[/ {c = $1}
       END {if (r == "" || c == "") exit 1; print r - c}') ||
  { echo "the report's functions are not in the profile: renamed?" >&2; exit 1; }
quit=$(instructions "$quit_keys" "$ozek" n)
report=$((whole - quit))
echo "Jewish year report on the screen: $report instructions (whole run $whole, start and quit $quit)"
if command -v hebcal >/dev/null; then
  listing=$(instructions '' hebcal 2024)
  echo "hebcal 2024 on the screen: $listing instructions"
  awk -v r="$report" -v l="$listing" 'BEGIN {printf "report / listing: %.2f\n", r / l}'
  echo "the report screen itself (destination answered to key prompt): $screen instructions"
  awk -v r="$screen" -v l="$listing" 'BEGIN {printf "report screen / listing: %.2f\n", r / l}'
else
  echo "hebcal is not installed: no reference figure"
fi
