#!/usr/bin/env bash
# Bytes that make no character of the user's character set get the alert
# and ozek reads on: under LANG=C a UTF-8 letter followed by an arrow key
# at the menu and in a note being typed; under C.UTF-8 a lone byte 0xE9
# inside a typed note, whose next letters still arrive.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
head -c 1420 /dev/zero >"$work/ozek.nts"

bells() { tr -cd '\a' <"$work/bytes-$1" 2>/dev/null | wc -c; }
expect_alert() {  # session what keys...
  local session=$1 what=$2 before
  shift 2
  before=$(bells "$session")
  tmux_keys "$session" "$@"
  local deadline=$((SECONDS + 5))
  until [ "$(bells "$session")" -gt "$before" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "$what gave no alert"
    sleep 0.1
  done
}

start_ozek() {  # session locale
  local session=$1 locale=$2
  TMUX_E2E_ENV="LANG=$locale LC_ALL=$locale" e2e_start_ozek "$session" "cd '$work' && '$build_dir/ozek' n"
  tmux -L "$session" pipe-pane -t main "cat >>'$work/bytes-$session'"
}

# LANG=C: the two bytes of a UTF-8 e acute are no characters.
ascii=ozek-broken-ascii-$$
start_ozek "$ascii" C
expect_alert "$ascii" "an e acute under LANG=C" -l "é"
tmux_keys "$ascii" Up
tmux_keys "$ascii" 6
tmux_wait_for "$ascii" "N O T E S" 5 || e2e_fail "LANG=C: after the e acute and Up the menu took no key"
tmux_keys "$ascii" -l "ab"
expect_alert "$ascii" "an e acute in a note under LANG=C" -l "é"
tmux_keys "$ascii" Down
tmux_wait_for "$ascii" " 1  ab" 5 || e2e_fail "LANG=C: the note typed before the e acute was not kept"
tmux_keys "$ascii" F10
tmux_wait_for "$ascii" "Save the changes (Y/N)?" 5 || e2e_fail "LANG=C: F10 did not ask about the changes"
tmux_keys "$ascii" n
tmux_wait_for "$ascii" "M A I N   M E N U" 5 || e2e_fail "LANG=C: F10 did not leave the notes"
e2e_quit "$ascii"

# C.UTF-8: a byte 0xE9 begins a character that the next letter breaks;
# that letter and the ones after it are typed as they are.
utf8=ozek-broken-utf8-$$
start_ozek "$utf8" C.UTF-8
tmux_keys "$utf8" 6
tmux_wait_for "$utf8" "N O T E S" 5 || e2e_fail "C.UTF-8: the notes page was not shown"
tmux_keys "$utf8" -l "x"
expect_alert "$utf8" "a lone byte 0xE9" -H e9
tmux_keys "$utf8" -l "yz"
tmux_keys "$utf8" Enter
tmux_wait_for "$utf8" " 1  xyz" 5 || e2e_fail "C.UTF-8: the letters after the byte 0xE9 were lost"
tmux_keys "$utf8" F10
tmux_wait_for "$utf8" "Save the changes (Y/N)?" 5 || e2e_fail "C.UTF-8: F10 did not ask about the changes"
tmux_keys "$utf8" n
tmux_wait_for "$utf8" "M A I N   M E N U" 5 || e2e_fail "C.UTF-8: F10 did not leave the notes"

e2e_quit "$utf8"
echo "PASS"
