#!/usr/bin/env bash
# Reports at a real terminal: item 2 for the Jewish year 5784, sent to the
# file y5784.sav, whose lines are then compared with the calendar of that
# year; then item 3 sent to the printer (a file named by OZEK_PRINTER),
# its count first refused because the run would pass 7000, then the
# largest count taken: the dates up to 7000 printed with CR LF.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
e2e_program_copy "$build_dir"

session=ozek-report-$$
TMUX_E2E_ENV="OZEK_PRINTER=$work/printer.out" \
  e2e_start_ozek_at_prompt "$session" "cd '$work/run' && '$work/bin/ozek' n"

tmux_keys "$session" 2
tmux_wait_for "$session" "Enter Jewish year between 5344 and 7000:" 5 || e2e_fail "no year prompt"
tmux_keys "$session" -l 5784
tmux_keys "$session" Enter
e2e_answer_destination "$session" f
e2e_answer_file_name "$session" y5784
tmux_wait_for "$session" "Press any key to continue..." 10 || e2e_fail "the report did not end"
e2e_back_to_menu "$session" "the report to a file"
e2e_quit "$session"

report="$work/run/y5784.sav"
[ -f "$report" ] || e2e_fail "no report file y5784.sav"
cat >"$work/expected.sav" <<'LINES'
  The Jewish year 5784 begins on Sat, Sep 16, 2023.
  It is year 8 of the 19 year cycle, therefore it is a leap year.
  The type of year is: "Deficient-Leap".

  Month  Length     First-of-Month
  =================================
   Tishri 30     Sat, Sep 16, 2023
  Heshvan 29     Mon, Oct 16, 2023
   Kislev 29     Tue, Nov 14, 2023
    Tevet 29     Wed, Dec 13, 2023
   Shevat 30     Thu, Jan 11, 2024
     Adar 30     Sat, Feb 10, 2024
   AdarII 29     Mon, Mar 11, 2024
    Nisan 30     Tue, Apr  9, 2024
    Iyyar 29     Thu, May  9, 2024
    Sivan 30     Fri, Jun  7, 2024
   Tammuz 29     Sun, Jul  7, 2024
       Av 30     Mon, Aug  5, 2024
     Elul 29     Wed, Sep  4, 2024

          H O L I D A Y S 
========================================
Rosh Hashanah Tish  1, Sat, Sep 16, 2023
Yom Kippur    Tish 10, Mon, Sep 25, 2023
Succoth       Tish 15, Sat, Sep 30, 2023
Sh'mini Atz   Tish 22, Sat, Oct  7, 2023
Simchat Torah Tish 23, Sun, Oct  8, 2023
Hanukkah       Kis 25, Fri, Dec  8, 2023
Tu B'Shevat   Shev 15, Thu, Jan 25, 2024
Purim      Adar II 14, Sun, Mar 24, 2024
Passover       Nis 15, Tue, Apr 23, 2024
Yom Hashoah    Nis 28, Mon, May  6, 2024
Yom Haatzmaut Iyyar 6, Tue, May 14, 2024
Lag B'Omer   Iyyar 18, Sun, May 26, 2024
Shavuot        Siv  6, Wed, Jun 12, 2024
Tisha B'Av      Av  9, Tue, Aug 13, 2024
Erev RoshHash Elul 29, Wed, Oct  2, 2024

LINES
cmp "$report" "$work/expected.sav" ||
  { diff "$work/expected.sav" "$report" >&2; e2e_fail "the report file differs"; }
tmux_keys "$session" "clear; '$work/bin/ozek' n; echo \"ozek-ended=\$?\"" Enter
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "the main menu was not shown again"
tmux_keys "$session" 3
e2e_answer_date "$session" "$e2e_jewish_year_prompt" 6998 13 29
tmux_wait_for "$session" "For how many successive years ?" 5 || e2e_fail "no year count prompt"
tmux_keys "$session" -l 5
tmux_keys "$session" Enter
tmux_wait_for "$session" "Count must not be more than 3: the last year is 7000." 5 ||
  e2e_fail "a run past 7000 was not refused"
tmux_keys "$session" -l 3
tmux_keys "$session" Enter
e2e_answer_destination "$session" p
tmux_wait_for "$session" "Be sure the printer is ready." 5 || e2e_fail "no printer reminder"
tmux_keys "$session" x
tmux_wait_for "$session" "Press any key to continue..." 10 || e2e_fail "the list to the printer did not end"
e2e_back_to_menu "$session" "the list"
e2e_quit "$session"

# Elul 29 of 6998, 6999 and 7000. The printer got the test carriage
# return first.
printf '\rThe dates corresponding to Elul 29, 6998 are:\r\n\r\nFri, Oct  1, 3238\r\nMon, Sep 19, 3239\r\nSun, Oct  7, 3240\r\n\r\n' \
  >"$work/expected.prn"
cmp "$work/printer.out" "$work/expected.prn" ||
  { od -c "$work/printer.out" >&2; e2e_fail "the printer did not get the dates up to 7000"; }
echo "PASS"
