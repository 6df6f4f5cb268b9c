#!/usr/bin/env bash
# ozek at a real 80x25 terminal: the main menu is drawn, a refused key
# leaves it taking keys, '9' ends the program with status 0, and the shell
# that started it is usable afterwards.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

session=ozek-menu-$$
e2e_start_ozek_at_prompt "$session" "cd '$work' && '$build_dir/ozek' n"
screen=$(tmux_capture "$session")
grep -qF "9) Quit" <<<"$screen" || e2e_fail "item 9 missing from the menu"
grep -qF "Selection..." <<<"$screen" || e2e_fail "no selection prompt"
grep -qF "The Jewish day begins at sundown" <<<"$screen" || e2e_fail "no note on row 25"
[ "$(sed -n 25p <<<"$screen" | cut -c1-10)" = "The Jewish" ] || e2e_fail "the note is not on row 25"

# Keys are taken in order: item 2 opening right after the refused key
# shows that the menu was still reading keys. Its report leads back.
tmux_keys "$session" x 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 10 ||
  e2e_fail "a refused key left the menu"
tmux_keys "$session" Enter
tmux_wait_for "$session" "Send output to Screen/Printer/File" 10 || e2e_fail "no destination prompt"
tmux_keys "$session" Enter
tmux_wait_for "$session" "begins on" 10 || e2e_fail "no report of item 2"
tmux_keys "$session" Space
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "no menu after item 2"

e2e_quit "$session"
tmux_capture "$session" | grep -qF "M A I N" && e2e_fail "the menu is still on the screen after quitting"

tmux_keys "$session" "echo shell-\$((40 + 2))" Enter
tmux_wait_for "$session" "shell-42" 5 || e2e_fail "the shell is not usable after ozek ended"
echo "PASS"
