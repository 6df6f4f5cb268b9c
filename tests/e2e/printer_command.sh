#!/usr/bin/env bash
# Printing the manual (item 8) through a print command and to printers
# that fail: a command gets the manual on its standard input with LF line
# ends; one that exits 1, and a FIFO whose reader has gone, give the
# not-ready message naming the printer, back to the menu; after item 9
# the terminal's modes are as they were.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
printf '#!/bin/sh\ncat >>"%s/printed.txt"\n' "$work" >"$work/spool"
printf '#!/bin/sh\ncat >/dev/null\nexit 1\n' >"$work/refuse"
chmod +x "$work/spool" "$work/refuse"
mkfifo "$work/fifo"

session=ozek-printer-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
tmux_keys "$session" "cd '$work' && stty -g >modes-before" Enter

# The modes after ozek are saved before the shell shows a marker it
# computes, so that the typed command line itself never matches it.
print_manual() {  # OZEK_PRINTER value
  rm -f "$work/modes-after"
  tmux_keys "$session" "clear; OZEK_PRINTER='$1' '$build_dir/ozek' n; echo \"ozek-ended=\$?\"; stty -g >modes-after && echo modes-\$((40 + 2))-saved" Enter
  tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "$1: the main menu was not shown"
  tmux_keys "$session" 8
  tmux_wait_for "$session" "Turn on printer and press ENTER to begin." 5 || e2e_fail "$1: no printing prompt"
  tmux_keys "$session" Enter
}

back_and_quit() {  # what
  e2e_back_to_menu "$session" "$1"
  e2e_quit "$session"
  tmux_wait_for "$session" "modes-42-saved" 5 || e2e_fail "$1: the terminal modes were not saved after"
  cmp -s "$work/modes-before" "$work/modes-after" || e2e_fail "$1: terminal modes changed"
}

print_manual "|$work/spool"
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "not back at the menu after printing"
e2e_quit "$session"
expected=$( { printf '\n'; cut -c1-80 "$build_dir/ozek.txt" | tr -d '\r'; } | od -c)
[ "$(od -c <"$work/printed.txt")" = "$expected" ] || e2e_fail "the command did not get the manual with LF line ends"

print_manual "|$work/refuse"
tmux_wait_for "$session" "Printing stopped: the printer is not ready." 10 || e2e_fail "a command that exits 1 is ready"
tmux_wait_for "$session" "Printer command $work/refuse: exit status 1" 2 || e2e_fail "the failing command is not named"
back_and_quit "failing command"

# A reader that takes one byte and goes away: the printer hangs up. The
# manual (one in the current folder) is longer than the pipe holds, so
# the hang-up is met whatever the timing.
for i in $(seq 2000); do printf 'Line %d of a manual longer than a pipe holds\r\n' "$i"; done >"$work/ozek.txt"
(head -c 1 "$work/fifo" >/dev/null &)
print_manual "$work/fifo"
tmux_wait_for "$session" "Printer $work/fifo: Broken pipe" 10 || e2e_fail "the hung-up printer is not named"
back_and_quit "hung-up printer"
echo "PASS"
