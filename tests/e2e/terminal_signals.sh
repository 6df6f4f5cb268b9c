#!/usr/bin/env bash
# Ctrl-C, SIGTERM and SIGHUP end ozek with status 128 + the signal, and
# each leaves the terminal as it was: the same terminal modes, the shell's
# screen back, the shell usable. So does every other signal that ends it:
# a user's signal or a timer nobody asked for, and a fault (SIGSEGV), which
# still ends it as it would have (139, or 1 after a sanitizer's report).
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

session=ozek-signals-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
# Each step's end is shown as a marker the shell computes, so that the
# typed command line itself never matches it.
tmux_keys "$session" "cd '$work' && stty -g >modes-before && echo modes-\$((0 + 1))-saved" Enter
tmux_wait_for "$session" "modes-1-saved" 10 || e2e_fail "the terminal modes were not saved before"

# The ozek started by the pane's shell.
ozek_pid() {
  local shell_pid
  shell_pid=$(tmux -L "$session" display-message -p -t main '#{pane_pid}')
  pgrep -P "$shell_pid" | head -n 1
}

run_and_stop() {  # how-to-stop expected-status-or-its-start round
  local how=$1 expected=$2 round=$3
  # No file of an earlier round can be compared by mistake.
  rm -f "$work/modes-after"
  tmux_keys "$session" "clear; '$build_dir/ozek' n; echo \"ozek-ended=\$?\"; stty -g >modes-after && echo round-\$((0 + $round))-saved" Enter
  tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "$how: the main menu was not shown"
  if [ "$how" = ctrl-c ]; then
    tmux_keys "$session" C-c
  else
    local pid
    pid=$(ozek_pid)
    [ -n "$pid" ] || e2e_fail "$how: ozek's process not found"
    kill "-$how" "$pid"
  fi
  tmux_wait_for "$session" "ozek-ended=$expected" 10 || e2e_fail "$how: ozek did not end with status $expected"
  tmux_capture "$session" | grep -qF "M A I N" && e2e_fail "$how: ozek's screen was left on the terminal"
  tmux_wait_for "$session" "round-$round-saved" 10 || e2e_fail "$how: the terminal modes were not saved after"
  cmp -s "$work/modes-before" "$work/modes-after" || e2e_fail "$how: terminal modes changed"
}

run_and_stop ctrl-c 130 1
run_and_stop TERM 143 2
run_and_stop HUP 129 3
run_and_stop USR1 138 4
run_and_stop ALRM 142 5
run_and_stop SEGV 1 6

tmux_keys "$session" "clear; echo shell-\$((40 + 2))" Enter
tmux_wait_for "$session" "shell-42" 5 || e2e_fail "the shell is not usable afterwards"
echo "PASS"
