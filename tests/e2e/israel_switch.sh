#!/usr/bin/env bash
# ozek started with the Israel switch at a real 80x25 terminal: item 2
# lists Simchat Torah on Tishri 22 and Yom Hashoah off the Sunday, and
# item 4 shows the Israeli weekly reading on the Diaspora's eighth day of
# Pesach.
set -u
export LC_ALL=C.UTF-8  # the frame's characters count as one column each
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

session=ozek-israel-$$
e2e_start_ozek_at_prompt "$session" "cd '$work' && '$build_dir/ozek' n I"

tmux_keys "$session" 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "no year prompt"
tmux_keys "$session" 5784 Enter
e2e_answer_destination "$session" s
tmux_wait_for "$session" "Simchat Torah Tish 22, Sat, Oct  7, 2023" 10 || e2e_fail "no Israeli Simchat Torah"
tmux_capture "$session" | grep -qF "Yom Hashoah    Nis 28, Mon, May  6, 2024" || e2e_fail "no Israeli Yom Hashoah"
e2e_back_to_menu "$session" "item 2"

tmux_keys "$session" 4
e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2019 4 27
tmux_wait_for "$session" "Sabbath reading: Aharei Mot, Lev 16:1-18:30" 10 || e2e_fail "no Israeli reading"
e2e_back_to_menu "$session" "item 4"
e2e_quit "$session"
echo "PASS"
