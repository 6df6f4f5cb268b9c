#!/usr/bin/env bash
# The bash completions of ozek and the converters: what a Tab offers after the words typed, each
# table row the words before the cursor, the word being typed and what is
# offered. A switch is not offered again once it stands on the line.
set -u
source_dir=$2
command -v bash >/dev/null || exit 77
failed=0
offers() {  # program words...
  bash -c 'source "$1" && shift && COMP_WORDS=("$@") && COMP_CWORD=$(($# - 1)) &&
           $(complete -p "$1" | sed -E "s/.*-F ([^ ]+).*/\1/") &&
           echo "${COMPREPLY[*]}"' _ "$source_dir/packaging/completions/$1" "$@"
}
check() {  # expected program words...
  local expected=$1 offered
  shift
  offered=$(offers "$@")
  if [[ $offered != "$expected" ]]; then
    echo "FAIL: $* <Tab> offers '$offered', not '$expected'"
    failed=1
  fi
}
check "m M n N i I --list --day --places --set-place --help -h --version" ozek ""
check "--israel --omer --sedra --times --place --format" ozek --list 2027 --
check "--israel --omer --sedra --times --format"         ozek --list 2027 --place Tromso --
check "--israel --omer --sedra --place --format"         ozek --list 2027 --times --
check "--omer --sedra --times --place"                   ozek --list 5788 --israel --format=csv --
check "text csv ics json"                                ozek --list 2027 --format ""
check "--israel --place --format"                        ozek --day --
check "--format"                                         ozek --day 2027-06-18 --israel --place Tromso --
check "--israel --place"                                 ozek --day --format json --
check "text json"                                        ozek --day --format ""
check "--format"                                         ozek --places Jerusalem --
check ""                                                 ozek --places Jerusalem --format json --
check "text json"                                        ozek --places Zurich --format ""
check ""                                                 ozek --place ""
check ""                                                 ozek --set-place ""
check ""                                                 ozek --set-place Tromso --
check "--hebrew --after-sunset --now --help --version" civheb --
check "t tb"                          civheb t
check "t tb - --after-sunset --now"   civheb --hebrew ""
check "--after-sunset --now"          civheb --hebrew --
check "t tb - --after-sunset --now"   civheb --hebrew --hebrew ""
check "t tb - --hebrew"               civheb --after-sunset ""
check "t tb -"                        civheb --after-sunset --hebrew ""
check ""                              civheb --now ""
check ""                              civheb 4/2/1988 ""
check "--iso --help --version"        hebciv --
check "-"                             hebciv --iso ""
check ""                              hebciv --iso --
check ""                              hebciv 7/15/5748 ""
[[ $failed -eq 0 ]] && echo "PASS"
exit $failed
