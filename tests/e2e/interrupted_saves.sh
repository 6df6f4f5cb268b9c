#!/usr/bin/env bash
# A signal that ends ozek in the middle of a save leaves no hidden
# temporary file behind and the file as it was: a notes save (F4) ended by
# SIGTERM, a report over an existing .sav file ended by SIGHUP. Each save
# is held at its fsync (a preloaded library) until the signal comes.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
stall_library=$build_dir/tests/libstall_fsync.so
[ -f "$stall_library" ] || e2e_fail "the library that holds a save was not built"
head -c 1420 /dev/zero >"$work/ozek.nts"
printf 'the old report\r\n' >"$work/old.sav"
cp "$work/ozek.nts" "$work/notes-before"
cp "$work/old.sav" "$work/report-before"

# A sanitizer's run time must come first among the libraries; here the
# preloaded one does, which it is told to accept.
start_held() {  # session
  e2e_start_ozek "$1" "cd '$work' && LD_PRELOAD='$stall_library' OZEK_TEST_STALL_MARK='$work/held' \
    ASAN_OPTIONS=verify_asan_link_order=0 '$build_dir/ozek' n"
}

ozek_pid() {
  local shell_pid
  shell_pid=$(tmux -L "$1" display-message -p -t main '#{pane_pid}')
  pgrep -P "$shell_pid" | head -n 1
}

# Waits for the save to be held with its temporary file beside the target,
# ends ozek with the signal, and checks what is left.
end_held_save() {  # session signal status temporary-pattern target before
  local session=$1 signal=$2 status=$3 pattern=$4 target=$5 before=$6
  e2e_wait_until 10 test -e "$work/held" || e2e_fail "$session: the save was not reached"
  compgen -G "$work/$pattern" >/dev/null || e2e_fail "$session: no temporary file while the save was held"
  kill "-$signal" "$(ozek_pid "$session")"
  tmux_wait_for "$session" "ozek-ended=$status" 10 || e2e_fail "$session: ozek did not end with status $status"
  compgen -G "$work/$pattern" >/dev/null && e2e_fail "$session: a temporary file was left: $(ls -a "$work")"
  cmp -s "$target" "$before" || e2e_fail "$session: $target was changed"
  rm -f "$work/held"
}

notes=ozek-held-notes-$$
start_held "$notes"
tmux_keys "$notes" 6
tmux_wait_for "$notes" "N O T E S" 5 || e2e_fail "the notes page was not shown"
tmux_keys "$notes" -l "unsaved"
tmux_keys "$notes" Enter F4
end_held_save "$notes" TERM 143 '.ozek.nts.??????' "$work/ozek.nts" "$work/notes-before"

report=ozek-held-report-$$
start_held "$report"
tmux_keys "$report" 1 Enter
e2e_answer_destination "$report" f
e2e_answer_file_name "$report" old
tmux_wait_for "$report" "Overwrite it (Y/N)?" 5 || e2e_fail "no question about the existing file"
tmux_keys "$report" y
end_held_save "$report" HUP 129 '.old.sav.??????' "$work/old.sav" "$work/report-before"
echo "PASS"
