# Helpers for the end-to-end scripts that drive ozek in a detached tmux
# session of its own (own socket, so nothing touches other sessions).
# Source this file, then:
#
#   tmux_start NAME COLUMNS ROWS [COMMAND...]   start COMMAND (default: a
#                                               plain shell) in NAME
#   tmux_keys NAME KEYS...                      send keys (tmux key names)
#   tmux_wait_for NAME TEXT [SECONDS]           wait until TEXT is shown
#   tmux_wait_gone NAME TEXT [SECONDS]          wait until TEXT is not shown
#   tmux_wait_for_prompt NAME [SECONDS]         wait for a shell prompt
#   tmux_exit_status NAME [SECONDS]             status of the ended command
#   tmux_capture NAME                           print the visible pane
#   tmux_capture_joined NAME                    the same, wrapped lines joined
#   e2e_wait_until SECONDS COMMAND...           wait until COMMAND succeeds
#   e2e_answer_date NAME PROMPT YEAR MONTH DAY  answer the year PROMPT, the
#                                               month list and the day prompt
#   e2e_start_ozek NAME COMMAND [ROWS]          run COMMAND (which starts ozek)
#                                               in a new 80-column NAME and wait
#                                               for the main menu
#   e2e_start_ozek_at_prompt NAME COMMAND       the same, COMMAND typed at the
#                                               prompt of a shell in NAME
#   e2e_answer_destination NAME KEY             answer Screen/Printer/File
#   e2e_answer_file_name NAME FILE              answer the file name prompt
#   e2e_expect_written NAME PATH                wait for "Written to PATH"
#   e2e_back_to_menu NAME WHAT                  x, then wait for the main menu
#   e2e_quit NAME                               item 9, then wait for status 0
#   tmux_stop NAME                              end the session
#   e2e_fail MESSAGE                            print, show the pane, exit 1
#   e2e_work_folder                             make $work, a temporary folder
#                                               with a default ozek.sun
#   e2e_program_copy BUILD_DIR                  ozek and its manual copied to
#                                               $work/bin, ozek.sun moved to
#                                               $work/run
#
# Every wait is bounded, so a script never hangs. tmux_start registers a
# trap that stops the session when the script exits.

# A script whose tool is missing is skipped (status 77), never passed.
command -v tmux >/dev/null || { echo "SKIP: tmux is missing (scripts/install-deps)"; exit 77; }

TMUX_E2E_SESSIONS=()
TMUX_E2E_WORK=
# The programs started get an empty home folder of their own, so that no
# script finds or changes the files of the user who runs the tests
# (~/.config/ozek). A script may give another with TMUX_E2E_ENV="HOME=...".
TMUX_E2E_HOME=$(mktemp -d)

tmux_e2e_cleanup() {
  local name
  for name in "${TMUX_E2E_SESSIONS[@]}"; do
    tmux -L "$name" kill-server 2>/dev/null || true
  done
  [ -n "$TMUX_E2E_WORK" ] && rm -rf "$TMUX_E2E_WORK"
  rm -rf "$TMUX_E2E_HOME"
  return 0
}

# The folder a script works in, removed when it exits; the sunset file in
# it keeps ozek from asking to create one.
e2e_work_folder() {
  work=$(mktemp -d)
  TMUX_E2E_WORK=$work
  printf 'New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n' >"$work/ozek.sun"
}
trap tmux_e2e_cleanup EXIT

# ozek and its manual in a folder of their own ($work/bin), run from
# another ($work/run, which gets the sunset file), so that no file lying
# beside the built program is found instead.
e2e_program_copy() {
  local build_dir=$1
  mkdir "$work/bin" "$work/run"
  cp "$build_dir/ozek" "$build_dir/ozek.txt" "$work/bin/"
  mv "$work/ozek.sun" "$work/run/"
}

# A clean environment for the program under test: a long PATH of
# harmless directories (longer than the 79 characters ozek searches),
# a plain terminal type and no colour preferences.
tmux_e2e_path() {
  local path="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
  path+=":/nonexistent/first/padding/directory:/nonexistent/second/padding"
  printf '%s' "$path"
}

tmux_start() {
  local name=$1 columns=$2 rows=$3
  shift 3
  TMUX_E2E_SESSIONS+=("$name")
  tmux -L "$name" kill-server 2>/dev/null || true
  local command=("$@")
  [ ${#command[@]} -eq 0 ] && command=(bash --norc --noprofile)
  # -f /dev/null: no user configuration; the session keeps its size.
  env -i HOME="$TMUX_E2E_HOME" PATH="$(tmux_e2e_path)" TERM=xterm-256color \
      LANG=C.UTF-8 ${TMUX_E2E_ENV:-} \
      tmux -L "$name" -f /dev/null new-session -d -s main \
      -x "$columns" -y "$rows" "${command[@]}"
  tmux -L "$name" set-option -g remain-on-exit on >/dev/null 2>&1 || true
  tmux -L "$name" set-option -g status off >/dev/null 2>&1 || true
  tmux -L "$name" resize-window -t main -x "$columns" -y "$rows" >/dev/null 2>&1 || true
}

tmux_keys() {
  local name=$1
  shift
  tmux -L "$name" send-keys -t main "$@"
}

tmux_capture() {
  tmux -L "$1" capture-pane -p -t main
}

tmux_capture_joined() {
  tmux -L "$1" capture-pane -p -J -t main
}

e2e_wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

tmux_wait_for() {
  local name=$1 text=$2 seconds=${3:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if tmux_capture "$name" 2>/dev/null | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Runs a command line at the pane's shell and waits at most SECONDS for
# it to end. Sets run_status to its exit status and run_output to the
# lines it printed. The marks around them are matched at the ends of
# lines: tmux joins the echoed command line to the next when it fills its
# last row. Returns 1 when the command has not ended in time.
tmux_run() {  # name seconds command-line
  local name=$1 seconds=$2 command=$3
  tmux_keys "$name" "echo ran-\$((0 + 1))-starts && $command; echo \"ran-ended=\$?\"" Enter
  local deadline=$((SECONDS + seconds)) captured
  while [ $SECONDS -le $deadline ]; do
    captured=$(tmux_capture_joined "$name" 2>/dev/null)
    if grep -qE '^ran-ended=[0-9]+$' <<<"$captured"; then
      run_status=$(sed -n 's/^ran-ended=\([0-9]*\)$/\1/p' <<<"$captured" | tail -n 1)
      run_output=$(sed -n '/ran-1-starts$/,/^ran-ended=/p' <<<"$captured" | sed '1d;$d')
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# A shell prompt ("$ " or "# " at the end of a line) in the pane.
tmux_wait_for_prompt() {
  local name=$1 seconds=${2:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if tmux_capture "$name" 2>/dev/null | grep -qE '[$#] ?$'; then return 0; fi
    sleep 0.1
  done
  return 1
}

tmux_wait_gone() {
  local name=$1 text=$2 seconds=${3:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if ! tmux_capture "$name" 2>/dev/null | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The exit status of the pane's command once it has ended (remain-on-exit
# keeps the pane), waiting at most SECONDS; empty when it is still running.
tmux_exit_status() {
  local name=$1 seconds=${2:-10}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    if [ "$(tmux -L "$name" display-message -p -t main '#{pane_dead}' 2>/dev/null)" = 1 ]; then
      tmux -L "$name" display-message -p -t main '#{pane_dead_status}'
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The year prompts of the items that ask for a date.
e2e_gregorian_year_prompt="Enter a year between 1583 and 3239:"
e2e_jewish_year_prompt="Enter Jewish year between 5344 and 7000:"

# The date of items 3, 4 and 5: each of the three prompts waited for, then
# answered by typing over the value offered; a prompt that is not shown
# fails the script.
e2e_answer_date() {
  local name=$1 prompt=$2 year=$3 month=$4 day=$5
  tmux_wait_for "$name" "$prompt" 5 || e2e_fail "no year prompt ($prompt)"
  tmux_keys "$name" -l "$year"
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Select a month by number:" 5 || e2e_fail "no month list after the year $year"
  tmux_keys "$name" -l "$month"
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Enter the day of the month:" 5 || e2e_fail "no day prompt after the month $month"
  tmux_keys "$name" -l "$day"
  tmux_keys "$name" Enter
}

# The menu of the ozek started shows "M A I N   M E N U"; its end is told
# by a line "ozek-ended=STATUS" that the shell prints after it.
e2e_menu="M A I N   M E N U"

# COMMAND (a shell command line that starts ozek) run as the pane's own
# command in an 80xROWS session NAME; the pane stays a minute after ozek
# ends so that its last screen can still be read.
e2e_start_ozek() {
  local name=$1 command=$2 rows=${3:-25}
  tmux_start "$name" 80 "$rows" bash -c "$command; echo ozek-ended=\$?; sleep 60"
  tmux_wait_for "$name" "$e2e_menu" 10 || e2e_fail "$name: the main menu was not shown"
}

# COMMAND typed at the prompt of a shell in a new 80x25 session NAME, so
# that the shell can be used again after ozek ends.
e2e_start_ozek_at_prompt() {
  local name=$1 command=$2
  tmux_start "$name" 80 25
  tmux_wait_for_prompt "$name" 10 || e2e_fail "$name: no shell prompt"
  tmux_keys "$name" "$command; echo \"ozek-ended=\$?\"" Enter
  tmux_wait_for "$name" "$e2e_menu" 10 || e2e_fail "$name: the main menu was not shown"
}

# The question where a report goes, answered with KEY (s, p, f or Enter).
e2e_answer_destination() {
  local name=$1 key=$2
  tmux_wait_for "$name" "Send output to Screen/Printer/File (S/P/F)?" 10 || e2e_fail "$name: no destination question"
  tmux_keys "$name" "$key"
}

# The name of a report's file, typed when its prompt is shown.
e2e_answer_file_name() {
  local name=$1 file=$2
  tmux_wait_for "$name" "8 letters max, no spaces..." 5 || e2e_fail "$name: no file name prompt"
  tmux_keys "$name" -l "$file"
  tmux_keys "$name" Enter
}

# The line that names where a report to a file went.
e2e_expect_written() {
  local name=$1 path=$2
  tmux_wait_for "$name" "Written to $path" 10 || e2e_fail "$name: the screen does not say that $path was written"
}

# Any key (x) on a report's last screen, then the main menu again.
e2e_back_to_menu() {
  local name=$1 what=$2
  tmux_keys "$name" x
  tmux_wait_for "$name" "$e2e_menu" 5 || e2e_fail "$name: no menu after $what"
}

# Item 9 at the main menu ends ozek with status 0.
e2e_quit() {
  local name=$1
  tmux_keys "$name" 9
  tmux_wait_for "$name" "ozek-ended=0" 10 || e2e_fail "$name: item 9 did not end ozek with status 0"
}

tmux_stop() {
  tmux -L "$1" kill-server 2>/dev/null || true
}

e2e_fail() {
  echo "FAIL: $1" >&2
  local name
  for name in "${TMUX_E2E_SESSIONS[@]}"; do
    echo "--- pane of $name ---" >&2
    tmux_capture "$name" >&2 2>/dev/null || true
  done
  exit 1
}
