#!/usr/bin/env bash
# The notes editor at a real terminal: item 6 offers to create the notes
# file, a typed line is saved with F4, F10 goes back to the menu, and the
# file holds 20 records of 71 bytes with that line in the first. Then two
# ozek at once: the second to open the notes is told that they are open
# in the first and changes nothing; the first saves a line ended by F4.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
# No notes file lying beside the built program is found instead of a new one.
e2e_program_copy "$build_dir"
for installed in /usr/local/share/ozek/ozek.nts /usr/share/ozek/ozek.nts; do
  [ -e "$installed" ] && e2e_fail "an installed $installed would be found first"
done

session=ozek-notes-$$
e2e_start_ozek_at_prompt "$session" "cd '$work/run' && '$work/bin/ozek' n"

tmux_keys "$session" 6
tmux_wait_for "$session" "Can't find the notes file OZEK.NTS.  Create it (Y/N)?..." 5 ||
  e2e_fail "no question about creating the notes file"
tmux_keys "$session" y Enter
tmux_wait_for "$session" "N O T E S" 5 || e2e_fail "the notes page was not shown"
screen=$(tmux_capture "$session")
[ "$(sed -n 4p <<<"$screen")" = " 1" ] || e2e_fail "line 1 is not on row 4"
[ "$(sed -n 23p <<<"$screen")" = "20" ] || e2e_fail "line 20 is not on row 23"
grep -qF "F4:Save All Changes" <<<"$screen" || e2e_fail "no key help"

tmux_keys "$session" -l "Buy candles"
tmux_keys "$session" Enter
tmux_wait_for "$session" " 1  Buy candles" 5 || e2e_fail "the typed line is not shown"
notes="$TMUX_E2E_HOME/.config/ozek/ozek.nts"
{ printf '\013Buy candles'; head -c $((1420 - 12)) /dev/zero; } >"$work/expected.nts"
# F4 writes the page while the editor is still open.
tmux_keys "$session" F4
e2e_wait_until 5 cmp -s "$notes" "$work/expected.nts" ||
  { od -A d -c "$notes" | head -5 >&2; e2e_fail "F4 did not save the page"; }
tmux_keys "$session" F10
tmux_wait_for "$session" "M A I N   M E N U" 5 || e2e_fail "F10 did not go back to the menu"
e2e_quit "$session"

[ -f "$notes" ] || e2e_fail "no notes file was created"
[ "$(stat -c %s "$notes")" = 1420 ] || e2e_fail "the notes file is $(stat -c %s "$notes") bytes, not 1420"
cmp "$notes" "$work/expected.nts" || { od -A d -c "$notes" | head -5 >&2; e2e_fail "the notes file's bytes differ"; }

first=ozek-notes-first-$$
second=ozek-notes-second-$$
for name in "$first" "$second"; do
  e2e_start_ozek "$name" "cd '$work/run' && '$work/bin/ozek' n"
  tmux_keys "$name" 6
  tmux_wait_for "$name" "N O T E S" 5 || e2e_fail "$name: the notes page was not shown"
done
tmux_wait_for "$second" "These notes are open in another ozek: they are shown here, not saved." 5 ||
  e2e_fail "the second ozek was not told that the notes are open in the first"
tmux_keys "$second" -l "x"
tmux_keys "$second" F4 F10
tmux_wait_for "$second" "M A I N   M E N U" 5 || e2e_fail "F10 did not leave the second ozek's notes"
cmp -s "$notes" "$work/expected.nts" || e2e_fail "the second ozek changed the notes"
tmux_keys "$first" -l "hello"
tmux_keys "$first" F4 F10
tmux_wait_for "$first" "M A I N   M E N U" 5 || e2e_fail "F10 after F4 asked a question or stayed"
# The bytes after the new text stay as they were ("andles" of "Buy candles").
{ printf '\005helloandles'; head -c $((1420 - 12)) /dev/zero; } >"$work/hello.nts"
cmp "$notes" "$work/hello.nts" || { od -A d -c "$notes" | head -5 >&2; e2e_fail "F4 while typing did not save the line"; }
echo "PASS"
