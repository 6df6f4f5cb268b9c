#!/usr/bin/env bash
# Keys at a real terminal: a key curses names but ozek does not use, a
# character outside the PC character set and Ctrl-S (flow control is
# off) get the alert at the menu, and the next key works; Esc and 0 act as F10 in the
# manual viewer and the notes page; under TERM=tmux-256color the keypad's
# Enter ends a number prompt.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
head -c 1420 /dev/zero >"$work/ozek.nts"

session=ozek-keys-$$
TMUX_E2E_ENV="TERM=tmux-256color" \
  tmux_start "$session" 80 25 bash -c "cd '$work' && '$build_dir/ozek' n; echo ozek-ended=\$?; sleep 60"
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "the main menu was not shown"
tmux -L "$session" pipe-pane -t main "cat >>'$work/bytes'"

# The alert is the terminal's bell, written after the key arrives.
bells() { tr -cd '\a' <"$work/bytes" 2>/dev/null | wc -c; }
expect_alert() {  # what keys...
  local what=$1 before
  shift
  before=$(bells)
  tmux_keys "$session" "$@"
  local deadline=$((SECONDS + 5))
  until [ "$(bells)" -gt "$before" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "$what gave no alert"
    sleep 0.1
  done
}
expect_alert "Shift-Tab (a key curses names)" BTab
expect_alert "the euro sign (outside the PC character set)" -l "€"
expect_alert "Ctrl-S" C-s
tmux_keys "$session" 7
tmux_wait_for "$session" "F10:Quit" 5 || e2e_fail "the key after Ctrl-S did not open the manual"

tmux_keys "$session" Escape 0
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "Esc 0 did not leave the manual viewer"
tmux_keys "$session" 6
tmux_wait_for "$session" "N O T E S" 5 || e2e_fail "the notes page was not shown"
tmux_keys "$session" Escape 0
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "Esc 0 did not leave the notes page"

tmux_keys "$session" 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "no year prompt"
tmux_keys "$session" KPEnter
tmux_wait_for "$session" "Send output to Screen/Printer/File (S/P/F)?" 5 || e2e_fail "keypad Enter did not end the prompt"
tmux_keys "$session" KPEnter
tmux_wait_for "$session" "H O L I D A Y S" 5 || e2e_fail "keypad Enter did not choose the screen"
tmux_keys "$session" x
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "not back at the menu"
tmux_keys "$session" 9
tmux_wait_for "$session" "ozek-ended=0" 10 || e2e_fail "ozek did not end with status 0"
echo "PASS"
