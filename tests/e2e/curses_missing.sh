#!/usr/bin/env bash
# ozek opens curses only when it takes the terminal. With the library
# hidden (a bind mount over it, in a namespace of the test's own), the
# commands that need no terminal still work, and the menu program ends
# with one line naming the library, status 1, the shell usable after.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

library=$(ldconfig -p | awk '/libncursesw\.so\.6 .*x86-64/ {print $NF; exit}')
[ -n "$library" ] || library=$(ldconfig -p | awk '/libncursesw\.so\.6 / {print $NF; exit}')
[ -n "$library" ] || { echo "SKIP: libncursesw.so.6 not found by ldconfig"; exit 77; }
library=$(readlink -f "$library")
unshare -rm true 2>/dev/null || { echo "SKIP: unshare -rm is not allowed here"; exit 77; }
hidden() { unshare -rm sh -c 'mount --bind /dev/null "$0" && exec "$@"' "$library" "$@"; }

e2e_work_folder
cd "$work" || e2e_fail "cd"

listed=$(hidden "$build_dir/ozek" --list 2027 2>&1)
[ $? -eq 0 ] || e2e_fail "ozek --list without curses: $listed"
grep -q "^2027-04-22 .*Pesach I$" <<<"$listed" || e2e_fail "ozek --list without curses printed: $listed"

session=ozek-nocurses-$$
tmux_start "$session" 80 24
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
tmux_run "$session" 10 "cd '$work' && unshare -rm sh -c 'mount --bind /dev/null \"\$0\" && exec \"\$@\"' '$library' '$build_dir/ozek' n" ||
  e2e_fail "ozek without curses did not end"
[ "$run_status" = 1 ] || e2e_fail "ozek without curses ended with status $run_status"
message=$run_output
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || e2e_fail "expected one line from ozek, got: $message"
grep -q "^ozek cannot start the terminal: .*libncursesw" <<<"$message" || e2e_fail "the message does not name the library: $message"
tmux_keys "$session" "echo shell-\$((40 + 2))" Enter
tmux_wait_for "$session" "shell-42" 5 || e2e_fail "the shell is not usable afterwards"
echo "PASS"
