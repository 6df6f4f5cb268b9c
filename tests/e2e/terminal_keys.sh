#!/usr/bin/env bash
# Keys at a real terminal: a key curses names but ozek does not use, a
# character outside the PC character set and Ctrl-S (flow control is
# off) get the alert at the menu, and the next key works; Esc and 0 act as F10 in the
# manual viewer and the notes page; under TERM=tmux-256color the keypad's
# Enter ends a number prompt; the keypad's digits and Enter work under
# tmux, screen, xterm and vt100; Home and End as PuTTY and rxvt send them
# (ESC [1~, [4~, [7~, [8~) move through the manual under xterm, whose
# description gives two of them to other keys.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
head -c 1420 /dev/zero >"$work/ozek.nts"

session=ozek-keys-$$
TMUX_E2E_ENV="TERM=tmux-256color" e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n"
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
expect_alert "Ctrl-Delete (a key the description names beyond curses' own)" C-DC
expect_alert "Ctrl-Up" C-Up
expect_alert "Shift-F10" S-F10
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
e2e_back_to_menu "$session" "the year's holidays"
e2e_quit "$session"

# Every keypad digit and Enter, at the menu and the number prompts, on
# terminal types whose descriptions name some keypad keys by their place
# (xterm, vt100: "lower left" and the like) and on ones that name none.
for term in tmux-256color screen xterm-256color vt100; do
  keypad=ozek-keypad-$term-$$
  e2e_start_ozek "$keypad" "cd '$work' && TERM=$term '$build_dir/ozek' n"
  tmux_keys "$keypad" KP1
  tmux_wait_for "$keypad" "Enter a year between 1583 and 3239:" 5 || e2e_fail "$term: keypad 1 did not open item 1"
  tmux_keys "$keypad" KP2 KP0 KP3 KP6 KPEnter
  tmux_wait_for "$keypad" "Send output to Screen/Printer/File (S/P/F)?" 5 || e2e_fail "$term: keypad Enter did not end the prompt"
  tmux_keys "$keypad" KPEnter
  tmux_wait_for "$keypad" "2036 begins in 5796 and ends in 5797." 5 || e2e_fail "$term: the keypad's year 2036 was not read"
  e2e_back_to_menu "$keypad" "the year 2036"
  tmux_keys "$keypad" KP2
  tmux_wait_for "$keypad" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "$term: keypad 2 did not open item 2"
  tmux_keys "$keypad" KP5 KP7 KP8 KP4 KPEnter
  tmux_wait_for "$keypad" "Send output to Screen/Printer/File (S/P/F)?" 5 || e2e_fail "$term: keypad Enter did not end the prompt"
  tmux_keys "$keypad" KPEnter
  tmux_wait_for "$keypad" "The Jewish year 5784 begins on Sat, Sep 16, 2023." 5 || e2e_fail "$term: the keypad's year 5784 was not read"
  e2e_back_to_menu "$keypad" "the year 5784"
  tmux_keys "$keypad" KP9
  tmux_wait_for "$keypad" "ozek-ended=0" 10 || e2e_fail "$term: keypad 9 did not end ozek with status 0"
  tmux_stop "$keypad"
done

homeend=ozek-home-end-$$
TMUX_E2E_ENV="TERM=xterm-256color" e2e_start_ozek "$homeend" "cd '$work' && '$build_dir/ozek' n"
tmux_keys "$homeend" 7
tmux_wait_for "$homeend" "User Manual" 5 || e2e_fail "Home/End: the manual was not shown"
for pair in "1 4" "7 8"; do
  set -- $pair
  tmux_keys "$homeend" -l $'\e['"$2"'~'
  tmux_wait_for "$homeend" "- end of the manual -" 5 || e2e_fail "ESC [$2~ did not act as End"
  tmux_keys "$homeend" -l $'\e['"$1"'~'
  tmux_wait_for "$homeend" "User Manual" 5 || e2e_fail "ESC [$1~ did not act as Home"
done
tmux_keys "$homeend" Escape 0
tmux_wait_for "$homeend" "M A I N   M E N U" 5 || e2e_fail "Home/End: not back at the menu"
echo "PASS"
