#!/usr/bin/env bash
# ozek at a real 80x25 terminal with candle-lighting and Havdalah set in
# ozek.sun after a blank sixth line: item 4 gives the Friday's candles
# before sunset and the Saturday's Havdalah below the sunset line, in
# standard time, the box a row taller; a line that is not a setting is
# named and the others still count; without the settings the box is as
# before.
set -u
export LC_ALL=C.UTF-8  # the frame's characters count as one column each
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
printf 'New York\n40.45\n73.59\n5\nEST\n\ncandle-lighting 18 minutes\nhavdalah 50 minutes\n' >"$work/ozek.sun"

session=ozek-candles-$$
tmux_start "$session" 80 25 bash -c "cd '$work' && exec '$build_dir/ozek' n"
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "no menu"

# Item 4 for a day of December 2025.
enter_day() {
  tmux_keys "$session" 4
  e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2025 12 "$1"
  tmux_wait_for "$session" "Press any key to continue..." 10 || e2e_fail "Dec $1: no result box"
}

# The row of the screen that holds text, and the row of the box's bottom.
row_of() { tmux_capture "$session" | grep -nF -- "$1" | head -1 | cut -d: -f1; }
bottom_row() { tmux_capture "$session" | grep -n '╚' | head -1 | cut -d: -f1; }

back_to_menu() { e2e_back_to_menu "$session" "item 4"; }

enter_day 19
tmux_wait_for "$session" "Candle lighting: 4:13pm EST" 5 || e2e_fail "no candle lighting on Friday"
[ "$(row_of "Candle lighting:")" = 16 ] || e2e_fail "the candle lighting line is not on row 16"
[ "$(bottom_row)" = 18 ] || e2e_fail "the box does not end on row 18"
back_to_menu

enter_day 20
tmux_wait_for "$session" "Havdalah: 5:21pm EST" 5 || e2e_fail "no Havdalah on Saturday"
tmux_capture "$session" | grep -qF "Candle lighting" && e2e_fail "candle lighting on Saturday"
[ "$(row_of "Sunset in New York is at:  4:31pm EST")" = 15 ] || e2e_fail "the sunset line moved"
back_to_menu

# A misspelt word: named, and the line before it still counts.
printf 'New York\n40.45\n73.59\n5\nEST\n\nhavdalah 50 minutes\nhavdala 8.5 degrees\n' >"$work/ozek.sun"
enter_day 20
tmux_wait_for "$session" 'Unknown setting "havdala" in ozek.sun' 5 || e2e_fail "no message about the unknown word"
tmux_capture "$session" | grep -qF "Havdalah: 5:21pm EST" || e2e_fail "the good setting was lost"
[ "$(bottom_row)" = 19 ] || e2e_fail "the box does not end on row 19"
back_to_menu

# Five lines: no settings line (the day's observances, Hanukkah V, take
# the row the tallest readings leave).
printf 'New York\n40.45\n73.59\n5\nEST\n' >"$work/ozek.sun"
enter_day 19
tmux_capture "$session" | grep -qE "Candle lighting|Havdalah|setting" && e2e_fail "a settings line without settings"
[ "$(bottom_row)" = 17 ] || e2e_fail "the box of a five-line file does not end on row 17"
back_to_menu
tmux_keys "$session" 9
tmux_wait_gone "$session" "M A I N   M E N U" 5 || e2e_fail "item 9 did not end ozek"
echo "PASS"
