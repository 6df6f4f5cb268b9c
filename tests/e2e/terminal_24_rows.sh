#!/usr/bin/env bash
# An 80x24 terminal: every menu item once, each showing what the user
# must read or answer (a prompt, a result, "Press any key", where a report
# to a file went, the manual's page and key help, the notes page with its
# key help and line 20), then item 9 ends with status 0.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
{ head -c $((19 * 71)) /dev/zero; printf '\016Twentieth note'; head -c $((71 - 15)) /dev/zero; } >"$work/ozek.nts"
printer="$work/printed.txt"

session=ozek-24-$$
TMUX_E2E_ENV="OZEK_PRINTER=$printer" e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n" 24
screen=$(tmux_capture "$session")
grep -qF "Selection..." <<<"$screen" || e2e_fail "no Selection prompt"
grep -qF "The Jewish day begins at sundown" <<<"$screen" || e2e_fail "the note of row 25 is not shown"

expect() {  # what... : each must be on the screen
  local text
  for text in "$@"; do
    tmux_wait_for "$session" "$text" 5 || e2e_fail "not shown: $text"
  done
}

back_to_menu() {
  expect "Press any key to continue..."
  tmux_keys "$session" x
  expect "M A I N   M E N U"
}

tmux_keys "$session" 1
expect "$e2e_gregorian_year_prompt"
tmux_keys "$session" 2024 Enter
expect "Send output to Screen/Printer/File (S/P/F)?"
tmux_keys "$session" Enter
expect "H O L I D A Y S" "2024 begins in 5784 and ends in 5785."
back_to_menu

tmux_keys "$session" 2
expect "$e2e_jewish_year_prompt"
tmux_keys "$session" 5784 Enter
expect "Send output to Screen/Printer/File (S/P/F)?"
tmux_keys "$session" Enter
expect "The Jewish year 5784 begins on Sat, Sep 16, 2023." "Erev RoshHash"
back_to_menu

# The same report to a file: where it went, above the key prompt.
tmux_keys "$session" 2
expect "$e2e_jewish_year_prompt"
tmux_keys "$session" Enter
expect "Send output to Screen/Printer/File (S/P/F)?"
tmux_keys "$session" f
e2e_answer_file_name "$session" y5784
e2e_expect_written "$session" "$work/y5784.sav"
back_to_menu

tmux_keys "$session" 3
e2e_answer_date "$session" "$e2e_jewish_year_prompt" 5784 8 15
expect "For how many successive years ?"
tmux_keys "$session" Enter
expect "Send output to Screen/Printer/File (S/P/F)?"
tmux_keys "$session" Enter
expect "Tue, Apr 23, 2024"
back_to_menu

tmux_keys "$session" 4
e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2024 4 23
expect "Nisan 15, 5784" "Sunset in New York is at:"
back_to_menu

tmux_keys "$session" 5
expect "Enter a heading (press <ENTER> for no header)."
tmux_keys "$session" -l "Passover"
tmux_keys "$session" Enter
e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2024 4 23
expect "Nisan 15, 5784" "Press any key to continue..."
tmux_keys "$session" x
expect "For how many successive years ?"
tmux_keys "$session" 3 Enter
expect "Send output to Screen/Printer/File (S/P/F)?"
tmux_keys "$session" Enter
expect "Passover" "Tue, Apr 23, 2024" "Thu, Apr  2, 2026"
back_to_menu

tmux_keys "$session" 6
expect "N O T E S" "20  Twentieth note" "F4:Save All Changes" "F10:Quit to Main Menu"
tmux_keys "$session" F10
expect "M A I N   M E N U"

tmux_keys "$session" 7
expect "PgDn:Page Down" "F10:Quit"
[ "$(tmux_capture "$session" | grep -c '║')" -ge 20 ] || e2e_fail "the manual's page is not framed"
tmux_keys "$session" F10
expect "M A I N   M E N U"

tmux_keys "$session" 8
expect "Turn on printer and press ENTER to begin."
tmux_keys "$session" Enter
expect "M A I N   M E N U"
[ -s "$printer" ] || e2e_fail "the manual was not printed"

e2e_quit "$session"
tmux_capture "$session" | grep -qF "M A I N" && e2e_fail "ozek's screen was left on the terminal"
echo "PASS"
