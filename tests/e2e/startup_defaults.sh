#!/usr/bin/env bash
# The defaults offered first come from the system date: started on
# 15 March 1988 and on 1 October 1988 (after Tishri 1, 5749 on
# 12 September 1988) the Jewish year offered is 5748 both times, and the
# Gregorian year 1988. Started 38000 years from now, in a year beyond
# what 16 bits hold, the years offered are the last supported ones, 7000
# and 3239, not wrapped ones.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"
# The build found libfaketime; it is preloaded into ozek alone, its clock
# starting at the date ("@"), with no wrapper process. A build with
# AddressSanitizer must be told to accept a library preloaded ahead of it.
faketime_library=${OZEK_FAKETIME_LIBRARY:-}
[ -n "$faketime_library" ] && [ -r "$faketime_library" ] || {
  echo "SKIP: libfaketime.so.1 was not found when the tests were configured (Debian package faketime)"
  exit 77
}

e2e_work_folder

# A fresh ozek started on that date, up to its menu.
# A date is the start of the clock; "+Ny" is the clock N years ahead
# (libfaketime takes no date with a five-digit year).
start_on() {
  local when=$1 session=$2 clock="@$1"
  [[ $when == +* ]] && clock=$when
  tmux_start "$session" 80 25 bash -c "cd '$work' && exec env LD_PRELOAD='$faketime_library' FAKETIME='$clock' ASAN_OPTIONS=verify_asan_link_order=0 '$build_dir/ozek' n"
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

far=ozek-defaults-$$-far
start_on "+38000y" "$far"
tmux_keys "$far" 2
tmux_wait_for "$far" "Enter Jewish year between 5344 and 7000: 7000" 10 ||
  e2e_fail "year 40000 and more: item 2 does not offer 7000"
tmux_keys "$far" Enter
tmux_wait_for "$far" "Send output to Screen/Printer/File" 10 || e2e_fail "year 40000 and more: 7000 refused"
tmux_keys "$far" Enter
tmux_wait_for "$far" "The Jewish year 7000 begins on" 10 || e2e_fail "year 40000 and more: no report for 7000"
tmux_stop "$far"
start_on "+38000y" "$far-gregorian"
tmux_keys "$far-gregorian" 1
tmux_wait_for "$far-gregorian" "Enter a year between 1583 and 3239: 3239" 10 ||
  e2e_fail "year 40000 and more: item 1 does not offer 3239"
tmux_stop "$far-gregorian"
echo "PASS"
