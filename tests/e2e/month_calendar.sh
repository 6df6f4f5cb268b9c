#!/usr/bin/env bash
# The month calendar in an 80x24 terminal: key 0 opens it on this month,
# g goes to April 2027, the arrows reach the first day of Pesach, Enter
# shows its day page, Esc the month again, q the menu; every row of the
# month fits, the frame's top line and the key help included.
set -u
build_dir=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed" >&2; exit 77; }
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
session=ozek-month-$$
e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n" 24

expect() {  # what... : each must be on the screen
  local text
  for text in "$@"; do
    tmux_wait_for "$session" "$text" 5 || e2e_fail "not shown: $text"
  done
}

expect "9) Quit" "0) Month calendar" "Selection..."
tmux_keys "$session" 0
expect "$(LC_ALL=C date '+%B %Y')" "Sun        Mon        Tue" "PgUp/Dn Month"

tmux_keys "$session" g
expect "Gregorian year (1583-3239):"
tmux_keys "$session" 2027 Enter
expect "Month (1-12):"
tmux_keys "$session" 4 Enter
expect "April 2027" "Adar II - Nisan 5787" "22 Thu  Pesach I"

screen=$(tmux_capture "$session")
[ "$(wc -l <<<"$screen")" -eq 24 ] || e2e_fail "the pane is not 24 rows"
head -n 1 <<<"$screen" | grep -q '^╔═*╗$' || e2e_fail "the frame's top line is not on row 1"
tail -n 1 <<<"$screen" | grep -qF "Enter Day P Place E Export Esc Back" || e2e_fail "no key help on the last row"
grep -qF "Pesach I   Pesach II" <<<"$screen" || e2e_fail "the week of Pesach is not marked"

# g kept the cursor's day of the month (today's, April having 30 days):
# left to the 1st, a Thursday, then three weeks down to the 22nd.
day=$((10#$(date +%d)))
[ "$day" -le 30 ] || day=30
for ((i = 1; i < day; i++)); do tmux_keys "$session" Left; done
tmux_keys "$session" Down Down Down Enter
expect "Apr 22, 2027 corresponds to: Thu, Nisan 15, 5787" "At sunset begins: Fri, Nisan 16, 5787" \
  "Readings of the Sabbath, Sat, Apr 24, 2027 (Diaspora):"
tmux_keys "$session" Escape
expect "Adar II - Nisan 5787"
tmux_keys "$session" q
expect "$e2e_menu"
e2e_quit "$session"
