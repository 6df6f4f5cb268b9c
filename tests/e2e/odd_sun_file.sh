#!/usr/bin/env bash
# ozek with a sunset file that is not a regular file, or is huge. A FIFO
# or a link to /dev/zero named ozek.sun at start-up is not taken for the
# file, and the default file cannot be written over it: ozek says so and
# ends with status 1, at once, leaving the name alone. The same names put
# in the file's place while ozek runs give the unreadable-file line at
# menu item 4 and the program goes on; so does a file of 512 MiB without a
# line end, read in a small address space.
set -u
export LC_ALL=C.UTF-8
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

work=$(mktemp -d)
trap 'tmux_e2e_cleanup; rm -rf "$work"' EXIT
session=ozek-odd-sun-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"

run_ozek() {
  tmux_keys "$session" "clear; cd '$work' && (ulimit -v 300000; exec '$build_dir/ozek' n); echo \"ozek-ended=\$?\"" Enter
}

# At start-up.
for kind in fifo zero; do
  rm -f "$work/ozek.sun"
  if [ $kind = fifo ]; then mkfifo "$work/ozek.sun"; else ln -s /dev/zero "$work/ozek.sun"; fi
  run_ozek
  tmux_wait_for "$session" "Can't find the Sunset Parameter file OZEK.SUN. Creating default file." 10 ||
    e2e_fail "$kind: no message about the missing file"
  tmux_wait_for "$session" "Strike any key to continue..." 5 || e2e_fail "$kind: no key prompt"
  tmux_keys "$session" x
  tmux_wait_for "$session" "ozek-ended=1" 5 || e2e_fail "$kind: ozek did not end with status 1 at once"
  tmux_capture "$session" | grep -qF "ozek.sun: Not a regular file" || e2e_fail "$kind: no reason shown"
done
[ -p "$work/ozek.sun" ] || [ -L "$work/ozek.sun" ] || e2e_fail "the name was replaced"
rm -f "$work/ozek.sun"

# While ozek runs: item 4 for Sep 16, 2023.
show_sunset() {
  tmux_keys "$session" 4
  tmux_wait_for "$session" "Enter a year between 1583 and 3239:" 5 || e2e_fail "$1: no year prompt"
  tmux_keys "$session" 2023 Enter
  tmux_wait_for "$session" "Select a month by number:" 5 || e2e_fail "$1: no month list"
  tmux_keys "$session" 9 Enter
  tmux_wait_for "$session" "Enter the day of the month:" 5 || e2e_fail "$1: no day prompt"
  tmux_keys "$session" 16 Enter
  tmux_wait_for "$session" "$2" 10 || e2e_fail "$1: not shown: $2"
  tmux_wait_for "$session" "Press any key to continue..." 5 || e2e_fail "$1: no key prompt"
  tmux_keys "$session" x
  tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "$1: no menu afterwards"
}

printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/ozek.sun"
run_ozek
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "no menu"
show_sunset regular "Sunset in New York is at:  6:04pm EST"

rm "$work/ozek.sun" && mkfifo "$work/ozek.sun"
show_sunset fifo "Can't read ozek.sun: Not a regular file"
rm "$work/ozek.sun" && ln -s /dev/zero "$work/ozek.sun"
show_sunset zero "Can't read ozek.sun: Not a regular file"
rm "$work/ozek.sun" && printf 'Big' >"$work/ozek.sun" && truncate -s 512M "$work/ozek.sun"
show_sunset huge "Sunset in Big"

tmux_keys "$session" 9
tmux_wait_for "$session" "ozek-ended=0" 10 || e2e_fail "item 9 did not end ozek with status 0"
echo "PASS"
