#!/usr/bin/env bash
# Without its manual ozek stops with status 1, and "Can't find OZEK.TXT"
# stays in view at the shell prompt after the terminal is given back.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
# A copy of the program in a folder of its own, with no manual beside it.
mkdir "$work/bin"
cp "$build_dir/ozek" "$work/bin/ozek"

session=ozek-nomanual-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
tmux_keys "$session" "cd '$work' && ./bin/ozek n; echo \"ozek-ended=\$?\"" Enter

tmux_wait_for "$session" "ozek-ended=1" 10 || e2e_fail "ozek did not end with status 1"
tmux_capture "$session" | grep -qxF "Can't find OZEK.TXT" ||
  e2e_fail "the message is not shown as a line after the terminal was restored"
echo "PASS"
