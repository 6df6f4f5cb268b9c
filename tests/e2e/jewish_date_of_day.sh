#!/usr/bin/env bash
# ozek at a real 80x25 terminal, started in an empty folder: it creates the
# default sunset file in the user's folder (~/.config/ozek), never in the
# folder it was started from, then menu item 4 turns Sep 16, 2023 into the
# Jewish date with the week's readings and the sunset at New York. With the
# sunset file deleted meanwhile, or a FIFO or a link to /dev/zero put in its
# place, the box says so and the program goes on; a file of 512 MiB without
# a line end is refused at its first 4096 bytes; written again with New
# York's zone, the sunset is on the summer clock. A default file that
# cannot be created (a folder, a FIFO or a device in the way) ends ozek
# with status 1 at once and leaves the name alone.
set -u
export LC_ALL=C.UTF-8  # the frame's characters count as one column each
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
rm "$work/ozek.sun"  # for ozek to create
[ -e "$build_dir/ozek.sun" ] && e2e_fail "$build_dir/ozek.sun exists; ozek would use it instead of creating one"

session=ozek-item4-$$
tmux_start "$session" 80 25
tmux_wait_for_prompt "$session" 10 || e2e_fail "no shell prompt"
# Started in a small address space: a file that ozek would read whole
# does not fit. (AddressSanitizer needs a huge one; a build with it runs
# without the limit.)
memory_limit="ulimit -v 300000;"
grep -qs '^OZEK_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt" && memory_limit=
tmux_keys "$session" "cd '$work' && ($memory_limit exec '$build_dir/ozek' n); echo \"ozek-ended=\$?\"" Enter

sun="$TMUX_E2E_HOME/.config/ozek/ozek.sun"
tmux_wait_for "$session" "Can't find the Sunset Parameter file OZEK.SUN. Creating default file in" 10 \
  || e2e_fail "no message about the missing sunset file"
tmux_capture "$session" | tr -s ' \n' ' ' | grep -qF "Creating default file in $TMUX_E2E_HOME/.config/ozek." \
  || e2e_fail "the message does not name the user's folder"
tmux_wait_for "$session" "Strike any key to continue..." 5 || e2e_fail "no key prompt after the message"
tmux_keys "$session" x
tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "the main menu was not shown"
[ "$(cat "$sun")" = "$(printf 'New York\n40.45\n73.59\n5\nEST')" ] \
  || e2e_fail "the default ozek.sun differs: $(od -c "$sun" | head -5)"
[ -e "$work/ozek.sun" ] && e2e_fail "a sunset file was made in the start folder"

# Item 4 for Sep 16, 2023 (every number typed over the offered default).
enter_date() {
  tmux_keys "$session" 4
  e2e_answer_date "$session" "$e2e_gregorian_year_prompt" 2023 9 16
  tmux_wait_for "$session" "corresponds to:" 10 || e2e_fail "no result box"
}

enter_date
screen=$(tmux_capture "$session")
for line in "Sep 16, 2023 corresponds to: Sat, Tishri 1, 5784" \
            "Sabbath reading: Rosh Hashanah, Gen 21:1-34, Num 29:1-6" \
            "Prophets: Rosh Hashanah, I Sam 1:1-2:10" \
            "Sunset in New York is at:  6:04pm EST" \
            "Press any key to continue..."; do
  grep -qF -- "$line" <<<"$screen" || e2e_fail "missing on the screen: $line"
done
row7=$(sed -n 7p <<<"$screen")
[ "${row7:10:48}" = "Sep 16, 2023 corresponds to: Sat, Tishri 1, 5784" ] \
  || e2e_fail "the date line is not at column 11 of row 7"
e2e_back_to_menu "$session" "item 4"

# The sunset file gone while ozek runs.
rm "$sun"
enter_date
screen=$(tmux_capture "$session")
grep -qF "ozek.sun: No such file or directory" <<<"$screen" || e2e_fail "no line about the unreadable file"
grep -qF "Sabbath reading: Rosh Hashanah" <<<"$screen" || e2e_fail "the readings are missing"
e2e_back_to_menu "$session" "the unreadable file"

# A FIFO nobody writes to and an endless device are refused at once.
for kind in fifo zero; do
  if [ $kind = fifo ]; then mkfifo "$sun"; else ln -s /dev/zero "$sun"; fi
  enter_date
  tmux_wait_for "$session" "ozek.sun: Not a regular file" 5 || e2e_fail "$kind: no line about it"
  e2e_back_to_menu "$session" "the $kind"
  rm "$sun"
done
printf 'Big' >"$sun" && truncate -s 512M "$sun"
enter_date
tmux_wait_for "$session" "ozek.sun: Line too long" 10 || e2e_fail "the huge file was not refused"
e2e_back_to_menu "$session" "the huge file"
# The file written anew with a sixth line naming New York's zone: the
# sunset shows on the summer clock.
printf 'New York\n40.45\n73.59\n5\nEST\nAmerica/New_York\n' >"$sun"
enter_date
tmux_wait_for "$session" "Sunset in New York is at:  7:04pm EDT" 5 || e2e_fail "the sunset is not on New York's summer clock"
e2e_back_to_menu "$session" "the zoned sunset"
rm "$sun"
e2e_quit "$session"

# A default file that cannot be created: a folder, a FIFO that nobody
# reads (opening it to write would wait for ever) or a link to a device
# stands in its way.
for kind in folder fifo zero; do
  case $kind in
    folder) mkdir "$sun"; reason="Is a directory" ;;
    fifo) mkfifo "$sun"; reason="Not a regular file" ;;
    zero) ln -s /dev/zero "$sun"; reason="Not a regular file" ;;
  esac
  tmux_keys "$session" "clear; '$build_dir/ozek' n; echo \"ozek-ended=\$?\"" Enter
  tmux_wait_for "$session" "Strike any key to continue..." 10 || e2e_fail "$kind: no message before creating the file"
  tmux_keys "$session" x
  tmux_wait_for "$session" "ozek-ended=1" 5 || e2e_fail "$kind: ozek did not end with status 1 at once"
  tmux_capture "$session" | grep -qF "ozek.sun: $reason" || e2e_fail "$kind: no line naming the file and the reason"
  [ -d "$sun" ] || [ -p "$sun" ] || [ -L "$sun" ] || e2e_fail "$kind: the name was replaced"
  rm -rf "$sun"
done
tmux_keys "$session" "echo shell-\$((40 + 2))" Enter
tmux_wait_for "$session" "shell-42" 5 || e2e_fail "the shell is not usable after ozek ended"
echo "PASS"
