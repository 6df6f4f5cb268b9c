#!/usr/bin/env bash
# The defaults offered first come from the system date: started on
# 15 March 1988 and on 1 October 1988 (after Tishri 1, 5749 on
# 12 September 1988) the Jewish year offered is 5748 both times, and the
# Gregorian year 1988.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"
# The build found libfaketime; it is preloaded into ozek alone, its clock
# starting at the date ("@"), with no wrapper process. A build with
# AddressSanitizer must be told to accept a library preloaded ahead of it.
faketime_library=${OZEK_FAKETIME_LIBRARY:-}
[ -n "$faketime_library" ] && [ -r "$faketime_library" ] || {
  echo "libfaketime.so.1 was not found when the tests were configured (Debian package faketime)" >&2
  exit 1
}

work=$(mktemp -d)
trap 'tmux_e2e_cleanup; rm -rf "$work"' EXIT
printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/ozek.sun"

# A fresh ozek started on that date, up to its menu.
start_on() {
  local when=$1 session=$2
  tmux_start "$session" 80 25 bash -c "cd '$work' && exec env LD_PRELOAD='$faketime_library' FAKETIME='@$when' ASAN_OPTIONS=verify_asan_link_order=0 '$build_dir/ozek' n"
  tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "$when: no menu"
}

check_date() {
  local when=$1 session=ozek-defaults-$$-$2

  # The Jewish year prompt first, before any screen has changed it.
  start_on "$when" "$session-jewish"
  tmux_keys "$session-jewish" 2
  tmux_wait_for "$session-jewish" "Enter Jewish year between 5344 and 7000: 5748" 10 ||
    e2e_fail "$when: item 2 does not offer 5748"
  # Accepted, the report to the screen names the year's Tishri 1.
  tmux_keys "$session-jewish" Enter
  tmux_wait_for "$session-jewish" "Send output to Screen/Printer/File" 10 ||
    e2e_fail "$when: no destination prompt"
  tmux_keys "$session-jewish" Enter
  tmux_wait_for "$session-jewish" "The Jewish year 5748 begins on Thu, Sep 24, 1987." 10 ||
    e2e_fail "$when: wrong report for 5748"
  tmux_keys "$session-jewish" Space
  tmux_wait_for "$session-jewish" "M A I N   M E N U" 10 || e2e_fail "$when: no menu after item 2"
  tmux_stop "$session-jewish"

  # The Gregorian year prompt, in a fresh run.
  start_on "$when" "$session-gregorian"
  tmux_keys "$session-gregorian" 1
  tmux_wait_for "$session-gregorian" "Enter a year between 1583 and 3239: 1988" 10 ||
    e2e_fail "$when: item 1 does not offer 1988"
  tmux_stop "$session-gregorian"
}

check_date "1988-03-15 12:00:00" spring
check_date "1988-10-01 12:00:00" autumn
echo "PASS"
