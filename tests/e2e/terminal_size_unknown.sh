#!/usr/bin/env bash
# A terminal that reports no width (stty cols 0) is not taken for a small
# one: ozek starts at the size the terminal database gives, draws its
# menu and ends with status 0.
set -u
build_dir=$1
command -v tmux >/dev/null || { echo "SKIP: tmux is missing"; exit 77; }
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

session=ozek-no-width-$$
e2e_start_ozek_at_prompt "$session" "cd '$work' && stty cols 0 && '$build_dir/ozek' n"
tmux_wait_for "$session" "Selection..." 5 || e2e_fail "no Selection prompt"
e2e_quit "$session"
echo "PASS"
