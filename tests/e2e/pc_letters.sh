#!/usr/bin/env bash
# Letters of the PC character set typed in UTF-8 at a real terminal: a
# heading of item 5 ("Café £5") is shown back as typed, a report file
# named "Café" is written as Café.sav, and in a note the letters are
# stored as their PC bytes (é 0x82, £ 0x9C, α 0xE0); a character the set
# lacks (€) gets the alert and is not stored.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
head -c 1420 /dev/zero >"$work/ozek.nts"

session=ozek-letters-$$
e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n"

tmux_keys "$session" 5
tmux_wait_for "$session" "Enter a heading" 5 || e2e_fail "no heading prompt"
tmux_keys "$session" -l "Café £5"
tmux_keys "$session" Enter
tmux_wait_for "$session" "Enter a year between 1583 and 3239:" 5 || e2e_fail "no year prompt after the heading"
tmux_keys "$session" 2024 Enter 3 Enter 15 Enter
tmux_wait_for "$session" "corresponds to:" 5 || e2e_fail "no Jewish date of the event"
tmux_keys "$session" x
tmux_wait_for "$session" "For how many successive years ?" 5 || e2e_fail "no count prompt"
tmux_keys "$session" 4 Enter
e2e_answer_destination "$session" Enter
tmux_wait_for "$session" "Café £5" 5 || e2e_fail "the heading was not shown back as typed"
e2e_back_to_menu "$session" "item 5"

tmux_keys "$session" 1 Enter
e2e_answer_destination "$session" f
e2e_answer_file_name "$session" "Café"
e2e_expect_written "$session" "$work/Café.sav"
[ -f "$work/Café.sav" ] || e2e_fail "Café.sav was not written"
e2e_back_to_menu "$session" "item 1"

tmux_keys "$session" 6
tmux_wait_for "$session" "N O T E S" 5 || e2e_fail "the notes page was not shown"
tmux_keys "$session" -l "Café £5 α"
tmux_wait_for "$session" "Café £5 α" 5 || e2e_fail "the letters typed were not shown"
: >"$work/bytes"
tmux -L "$session" pipe-pane -t main "cat >>'$work/bytes'"
tmux_keys "$session" -l "€"
e2e_wait_until 5 grep -q $'\a' "$work/bytes" || e2e_fail "the euro sign gave no alert"
tmux -L "$session" pipe-pane -t main
tmux_keys "$session" F4
{ printf '\011Caf\202 \2345 \340'; head -c $((1420 - 10)) /dev/zero; } >"$work/expected.nts"
e2e_wait_until 5 cmp -s "$work/ozek.nts" "$work/expected.nts" ||
  { od -A d -c "$work/ozek.nts" | head -3 >&2; e2e_fail "the note was not stored in PC bytes"; }
tmux_wait_for "$session" " 1  Café £5 α" 5 || e2e_fail "the note was not shown back as typed"
tmux_keys "$session" F10
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "F10 after F4 did not leave the notes"
e2e_quit "$session"
echo "PASS"
