#!/usr/bin/env bash
# An install to a temporary prefix, moved, started from an empty folder,
# finds its manual in <prefix>/share/ozek and shows the menu; the usage
# texts name that manual. The default OZEK.SUN is made in ~/.config/ozek,
# never in the folder ozek was started from; as an ordinary user in a
# folder that user cannot write, too (mode 0700), the message names that
# folder, and the menu shows.
set -u
build_dir=$1
source "$(dirname "$0")/tmux_helpers.sh"

e2e_work_folder
rm "$work/ozek.sun"  # a first start: ozek makes its own
chmod 755 "$work"
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || e2e_fail "the install failed"
[ -f "$prefix/share/ozek/ozek.txt" ] || e2e_fail "no manual in share/ozek"
# Moved after the install: it must not rely on the prefix it was given.
mv "$prefix" "$work/moved"
prefix="$work/moved"
# Its usage texts name the manual it has.
for program in ozek civheb hebciv; do
  "$prefix/bin/$program" --help | grep -qxF "  $prefix/share/ozek/ozek.txt" ||
    e2e_fail "$program --help does not name the installed manual"
done
mkdir "$work/empty" "$work/home"

# A first start: the message about the default file, then after a key the
# menu, and item 9 ends it with status 0. It leaves the screen in $screen.
first_start() {  # session home folder [command prefix]
  local session=$1 home=$2 folder=$3 runner=${4:-}
  TMUX_E2E_ENV="HOME=$home" \
    tmux_start "$session" 80 25 bash -c "cd '$folder' && $runner '$prefix/bin/ozek' n; echo ozek-ended=\$?; sleep 60"
  tmux_wait_for "$session" "Can't find the Sunset Parameter file OZEK.SUN. Creating default file" 10 ||
    e2e_fail "$session: the installed ozek did not start"
  screen=$(tmux_capture "$session")
  tmux_keys "$session" x
  tmux_wait_for "$session" "M A I N   M E N U" 10 || e2e_fail "$session: the installed ozek did not show the menu"
  e2e_quit "$session"
}

first_start ozek-installed-$$ "$work/home" "$work/empty"
[ -f "$work/home/.config/ozek/ozek.sun" ] || e2e_fail "OZEK.SUN was not made in ~/.config/ozek"
[ -e "$work/empty/ozek.sun" ] && e2e_fail "OZEK.SUN was made in the folder ozek was started from"

# A folder the user cannot write: for root, one that the user nobody
# does not own, run as nobody; for anyone else, one of mode 0555.
mkdir "$work/locked" "$work/user"
if [ "$(id -u)" -ne 0 ]; then
  chmod 555 "$work/locked"
  runner=
elif id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
  chmod 755 "$work/locked"
  chown nobody "$work/user"
  runner="setpriv --reuid=nobody --regid=nogroup --clear-groups"
else
  echo "PASS (the ordinary user's part needs, under root, the user nobody and setpriv)"
  exit 0
fi
first_start ozek-user-$$ "$work/user" "$work/locked" "$runner"
chmod 755 "$work/locked"  # so that the folder can be removed
# The message breaks at blanks; its rows are joined with one blank.
tr -s ' \n' ' ' <<<"$screen" | grep -qF "Creating default file in $work/user/.config/ozek." ||
  e2e_fail "the message does not name the user's folder"
[ -f "$work/user/.config/ozek/ozek.sun" ] || e2e_fail "OZEK.SUN was not made in ~/.config/ozek"
[ "$(stat -c %a "$work/user/.config/ozek")" = 700 ] || e2e_fail "the user's folder is not 0700"
[ -e "$work/locked/ozek.sun" ] && e2e_fail "a file was made in the locked folder"
echo "PASS"
