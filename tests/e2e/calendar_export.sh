#!/usr/bin/env bash
# A Yahrzeit list as a calendar file, from start to end: at a real 80x25
# terminal, menu item 5 with a heading typed in UTF-8 lists the
# anniversaries of Mar 15, 2024 (Adar II 5, 5784) for 4 years into
# mother.ics; the screen names the file written, the file has CRLF line
# ends and no line over 75 octets, and calcurse, importing it into a data
# folder of its own, lists the four events back on their days.
set -u
export LC_ALL=C.UTF-8
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"
command -v calcurse >/dev/null || { echo "SKIP: calcurse is not installed (scripts/install-deps)"; exit 77; }

e2e_work_folder
session=ozek-export-$$
e2e_start_ozek_at_prompt "$session" "cd '$work' && '$build_dir/ozek' n"

tmux_keys "$session" 5
tmux_wait_for "$session" "Enter a heading (press <ENTER> for no header)." 5 || e2e_fail "no heading prompt"
tmux_keys "$session" -l "Zoë, our mother"
tmux_keys "$session" Enter
e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2024 3 15
tmux_wait_for "$session" "Press any key to continue..." 5 || e2e_fail "no Jewish date shown"
tmux_keys "$session" x
tmux_wait_for "$session" "For how many successive years ?" 5 || e2e_fail "no year count prompt"
tmux_keys "$session" -l 4
tmux_keys "$session" Enter
e2e_answer_destination "$session" f
e2e_answer_file_name "$session" mother.ics
e2e_expect_written "$session" "$work/mother.ics"
e2e_back_to_menu "$session" "the calendar file"
e2e_quit "$session"

file="$work/mother.ics"
[ -f "$file" ] || e2e_fail "no mother.ics"
head -c 17 "$file" | cmp -s - <(printf 'BEGIN:VCALENDAR\r\n') || e2e_fail "the file does not begin as a calendar"
[ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || e2e_fail "a line does not end in CR LF"
LC_ALL=C awk '{ sub(/\r$/, ""); if (length($0) > 75) bad = 1 } END { exit bad }' "$file" ||
  e2e_fail "a line is longer than 75 octets"

data="$work/calcurse"
mkdir "$data"
HOME="$work" calcurse -C "$data" -D "$data" -i "$file" >"$work/import.out" 2>&1 ||
  { cat "$work/import.out" >&2; e2e_fail "calcurse did not import the file"; }
grep -q "0 apps / 4 events / 0 todos / 0 skipped" "$work/import.out" ||
  { cat "$work/import.out" >&2; e2e_fail "calcurse did not import four events"; }
# calcurse lists its events raw: the date, the repetition, a link to the
# event's note (the description) and the summary.
HOME="$work" calcurse -C "$data" -D "$data" -G --filter-type event |
  sed 's/ >[0-9a-f]* / /' >"$work/listed"
cat >"$work/expected" <<'LINES'
03/15/2024 [1] Zoë, our mother: Adar II 5, 5784
03/05/2025 [1] Zoë, our mother: Adar 5, 5785
02/22/2026 [1] Zoë, our mother: Adar 5, 5786
03/14/2027 [1] Zoë, our mother: Adar II 5, 5787
LINES
cmp -s "$work/listed" "$work/expected" ||
  { diff "$work/expected" "$work/listed" >&2; e2e_fail "calcurse lists other events"; }
# The descriptions became the events' notes.
for f in "$data"/notes/*; do sed -e '$a\' "$f"; done | sort >"$work/notes"
cat >"$work/expected_notes" <<'LINES'
Adar 5, 5785 begins at sunset on Tue, Mar 4, 2025.
Adar 5, 5786 begins at sunset on Sat, Feb 21, 2026.
Adar II 5, 5784 begins at sunset on Thu, Mar 14, 2024.
Adar II 5, 5787 begins at sunset on Sat, Mar 13, 2027.
LINES
cmp -s "$work/notes" "$work/expected_notes" ||
  { diff "$work/expected_notes" "$work/notes" >&2; e2e_fail "the events' descriptions differ"; }
echo "PASS"
