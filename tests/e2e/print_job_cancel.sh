#!/usr/bin/env bash
# A print command that takes the manual (item 8) and then never ends: the
# key row says that the job runs, Esc cancels it (its whole process group
# is ended and the not-ready lines say "cancelled"), and a second such job
# is ended with ozek when ozek is killed.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
printf '#!/bin/sh\necho $$ >"%s/job"\ncat >/dev/null\nsleep 1000\n' "$work" >"$work/slow"
chmod +x "$work/slow"

session=ozek-print-cancel-$$
TMUX_E2E_ENV="OZEK_PRINTER=|$work/slow" e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n"

job_group=
start_job() {
  rm -f "$work/job"
  tmux_keys "$session" 8
  tmux_wait_for "$session" "Turn on printer and press ENTER to begin." 5 || e2e_fail "no printing prompt"
  tmux_keys "$session" Enter
  tmux_wait_for "$session" "Printing... press Esc to cancel the job." 10 || e2e_fail "the running job is not shown"
  e2e_wait_until 5 test -s "$work/job" || e2e_fail "the print command did not start"
  job_group=$(ps -o pgid= -p "$(cat "$work/job")" | tr -d ' ')
  [ -n "$job_group" ] || e2e_fail "no process group for the job"
}
group_gone() { ! pgrep -g "$job_group" >/dev/null; }

start_job
tmux_keys "$session" Escape
tmux_wait_for "$session" "Printer command $work/slow: cancelled" 10 || e2e_fail "the cancelled job is not named"
tmux_wait_gone "$session" "press Esc to cancel" 2 || e2e_fail "the notice of the running job stayed"
e2e_wait_until 5 group_gone || e2e_fail "the cancelled job's processes are still running"
e2e_back_to_menu "$session" "the cancelled job"

start_job
ozek_pid=$(ps -o ppid= -p "$job_group" | tr -d ' ')
[ -n "$ozek_pid" ] || e2e_fail "no parent for the job"
kill -TERM "$ozek_pid"
tmux_wait_for "$session" "ozek-ended=143" 10 || e2e_fail "ozek did not end on SIGTERM"
e2e_wait_until 5 group_gone || e2e_fail "the job went on after ozek was killed"
exit 0
