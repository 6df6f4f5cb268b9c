#!/usr/bin/env bash
# ozek started with the Israel switch at a real 80x25 terminal: item 2
# lists Simchat Torah on Tishri 22 and Yom Hashoah off the Sunday, and
# item 4 shows the Israeli weekly reading on the Diaspora's eighth day of
# Pesach.
set -u
export LC_ALL=C.UTF-8  # the frame's characters count as one column each
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

work=$(mktemp -d)
trap 'tmux_e2e_cleanup; rm -rf "$work"' EXIT
printf 'New York\n40.45\n73.59\n5\nEST\n' >"$work/ozek.sun"

session=ozek-israel-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
tmux_keys "$session" "cd '$work' && '$build_dir/ozek' n I; echo \"ozek-ended=\$?\"" Enter
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "the main menu was not shown"

tmux_keys "$session" 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "no year prompt"
tmux_keys "$session" 5784 Enter
tmux_wait_for "$session" "Send output to Screen/Printer/File" 5 || e2e_fail "no destination question"
tmux_keys "$session" s
tmux_wait_for "$session" "Simchat Torah Tish 22, Sat, Oct  7, 2023" 10 || e2e_fail "no Israeli Simchat Torah"
tmux_capture "$session" | grep -qF "Yom Hashoah    Nis 28, Mon, May  6, 2024" || e2e_fail "no Israeli Yom Hashoah"
tmux_keys "$session" x
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "no menu after item 2"

tmux_keys "$session" 4
e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2019 4 27
tmux_wait_for "$session" "Sabbath reading: Aharei Mot, Lev 16:1-18:30" 10 || e2e_fail "no Israeli reading"
tmux_keys "$session" x
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "no menu after item 4"
tmux_keys "$session" 9
tmux_wait_for "$session" "ozek-ended=0" 10 || e2e_fail "item 9 did not end ozek with status 0"
echo "PASS"
