#!/usr/bin/env bash
# A report to a file that cannot be written whole, at a real terminal:
# ozek runs under a file size limit of 1 KiB (ulimit -f 1) and the Jewish
# year report is longer. After "Overwrite it? Y" the earlier report stays
# byte for byte, no partial or temporary file is left, and the reason
# stands on row 23 inside the frame, whose top line is still on row 1.
set -u
export LC_ALL=C.UTF-8
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
printf 'the earlier report\n' >"$work/rep.sav"
cp "$work/rep.sav" "$work/earlier"

session=ozek-failed-report-$$
e2e_start_ozek_at_prompt "$session" "cd '$work' && (ulimit -f 1; exec '$build_dir/ozek' n)"
tmux_keys "$session" 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "no year prompt"
tmux_keys "$session" -l 5784
tmux_keys "$session" Enter
e2e_answer_destination "$session" f
e2e_answer_file_name "$session" rep
tmux_wait_for "$session" "File already exists. Overwrite it (Y/N)?" 5 || e2e_fail "no overwrite question"
tmux_keys "$session" Y
tmux_wait_for "$session" "Press any key to continue..." 10 || e2e_fail "the report did not end"

tmux_wait_for "$session" "rep.sav: File too large" 5 || e2e_fail "no reason shown"
screen=$(tmux_capture "$session")
row() { sed -n "$1p" <<<"$screen"; }
[ "$(row 1)" = "╔$(printf '═%.0s' $(seq 78))╗" ] || e2e_fail "the frame's top line is gone from row 1"
expected="║ rep.sav: File too large"
row23=$(row 23)
[ "${row23:0:${#expected}}" = "$expected" ] || e2e_fail "the reason is not inside the frame on row 23"
[ "$(row 23 | grep -o '║' | wc -l)" -eq 2 ] || e2e_fail "row 23 lost a side of the frame"
[ "$(grep -c 'rep.sav:' <<<"$screen")" -eq 1 ] || e2e_fail "the reason is shown more than once"
cmp -s "$work/rep.sav" "$work/earlier" || e2e_fail "the earlier report was changed"
[ "$(ls -A "$work" | sort | tr '\n' ' ')" = "earlier ozek.sun rep.sav " ] ||
  e2e_fail "files left behind: $(ls -A "$work")"

e2e_back_to_menu "$session" "the report"
e2e_quit "$session"
echo "PASS"
