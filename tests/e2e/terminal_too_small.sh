#!/usr/bin/env bash
# A terminal smaller than 80x24 is refused with one line saying what size
# is needed, status 1, and the terminal is left as it was; so is one that
# cannot move the cursor (TERM=dumb).
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

session=ozek-small-$$
tmux_start "$session" 70 20
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
# What ozek writes lies between two markers the shell computes, so the
# echoed command line (which names the folders) is never taken for it.
tmux_keys "$session" "cd '$work' && echo ozek-\$((0 + 1))-starts && '$build_dir/ozek' n; echo \"ozek-ended=\$?\"" Enter

tmux_wait_for "$session" "ozek-ended=1" 10 || e2e_fail "ozek did not end with status 1"
message=$(tmux_capture_joined "$session" | sed -n '/ozek-1-starts$/,/^ozek-ended=/p' | sed '1d;$d')
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || e2e_fail "expected one line from ozek, got: $message"
grep -q "80" <<<"$message" && grep -q "24" <<<"$message" || e2e_fail "the message does not name 80x24: $message"
tmux_capture "$session" | grep -qF "M A I N" && e2e_fail "ozek drew its menu on a small terminal"

tmux_keys "$session" "echo shell-\$((40 + 2))" Enter
tmux_wait_for "$session" "shell-42" 5 || e2e_fail "the shell is not usable afterwards"

# A dumb terminal: one line naming it, status 1, nothing drawn.
dumb=ozek-dumb-$$
tmux_start "$dumb" 80 24
tmux_wait_for_prompt "$dumb" 10 || e2e_fail "no shell prompt"
tmux_run "$dumb" 10 "cd '$work' && TERM=dumb '$build_dir/ozek' n" || e2e_fail "ozek on TERM=dumb did not end"
[ "$run_status" = 1 ] || e2e_fail "ozek on TERM=dumb ended with status $run_status"
message=$run_output
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || e2e_fail "expected one line from ozek on TERM=dumb, got: $message"
grep -qF "ozek cannot use this terminal (TERM=dumb)" <<<"$message" || e2e_fail "the message does not name the terminal: $message"

# Not a terminal at all: one line, status 1.
output=$("$build_dir/ozek" n </dev/null 2>&1)
status=$?
[ $status -eq 1 ] || e2e_fail "ozek without a terminal ended with $status"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || e2e_fail "expected one line, got: $output"
echo "PASS"
