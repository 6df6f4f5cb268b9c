#!/usr/bin/env bash
# The bytes ozek writes to the terminal (tmux pipe-pane): under TERM=vt100
# no padding mark "$<" is sent, Ctrl-C and item 9 leave a cleared screen;
# under LANG=C no byte above 127; with NO_COLOR=1 no colour code; under
# xterm the program's screen and title are given back as often as taken.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder

# Runs ozek with the settings given, through the menu, the manual and a
# year report, ends it with the last key (9 or C-c), and leaves the bytes
# it wrote in $work/bytes.
run_recorded() {  # name last-key env...
  local name=$1 last=$2
  shift 2
  local session=ozek-bytes-$name-$$
  tmux_start "$session" 80 25
  tmux_wait_for_prompt "$session" 10 || e2e_fail "$name: no shell prompt"
  rm -f "$work/bytes"
  tmux -L "$session" pipe-pane -t main "cat >>'$work/bytes'"
  tmux_keys "$session" "clear; cd '$work' && env $* '$build_dir/ozek' n; echo ozek-ended=\$?" Enter
  tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "$name: the main menu was not shown"
  tmux_keys "$session" 7
  tmux_wait_for "$session" "PgDn" 5 || e2e_fail "$name: the manual was not shown"
  tmux_keys "$session" Escape 0  # F10 on every terminal type
  tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "$name: not back at the menu"
  tmux_keys "$session" 2 Enter Enter
  tmux_wait_for "$session" "H O L I D A Y S" 5 || e2e_fail "$name: no year report"
  tmux_keys "$session" x
  tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "$name: not back at the menu"
  tmux_keys "$session" "$last"
  tmux_wait_for "$session" "ozek-ended=" 10 || e2e_fail "$name: ozek did not end"
  tmux_capture "$session" | grep -qF "M A I N" && e2e_fail "$name: ozek's screen was left on the terminal"
  tmux -L "$session" pipe-pane -t main
  tmux_stop "$session"
}

run_recorded vt100-quit 9 TERM=vt100
grep -qF '$<' "$work/bytes" && e2e_fail "vt100: a padding mark was sent"
run_recorded vt100-ctrl-c C-c TERM=vt100
grep -qF '$<' "$work/bytes" && e2e_fail "vt100 and Ctrl-C: a padding mark was sent"

# curses is put away and taken back once as it starts: every entry to the
# program's screen is undone by the end, as is every title saved, and the
# terminal's palette is never reset.
run_recorded balanced 9 TERM=xterm-256color
count() { LC_ALL=C grep -aoF "$1" "$work/bytes" | wc -l; }
[ "$(count $'\e[?1049h')" -ge 1 ] || e2e_fail "xterm: the program's screen was not entered"
[ "$(count $'\e[?1049h')" -eq "$(count $'\e[?1049l')" ] ||
  e2e_fail "xterm: entered the program's screen $(count $'\e[?1049h') times, left it $(count $'\e[?1049l')"
[ "$(count $'\e[22;0;0t')" -eq "$(count $'\e[23;0;0t')" ] || e2e_fail "xterm: a saved title was not restored"
grep -qaF $'\e]104' "$work/bytes" && e2e_fail "xterm: the palette was reset"

run_recorded ascii 9 LANG=C LC_ALL=C
LC_ALL=C grep -q $'[\x80-\xff]' "$work/bytes" && e2e_fail "LANG=C: a byte above 127 was sent"
grep -q $'\e(0\|\x0e' "$work/bytes" || e2e_fail "LANG=C: the frames were not drawn with the terminal's line drawing"

run_recorded no-color 9 NO_COLOR=1
# A colour code: an SGR sequence with a parameter 30-38, 40-48, 90-97 or
# 100-107 (39 and 49 are the terminal's own colours).
LC_ALL=C grep -aoE $'\e\\[[0-9;]*m' "$work/bytes" | grep -qE '[[;](3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' &&
  e2e_fail "NO_COLOR: a colour code was sent"
echo "PASS"
