#!/usr/bin/env bash
# scripts/build-package makes ozek_<version>_<architecture>.deb, which
# lintian passes without an error or a warning (the script fails
# otherwise); the package holds exactly the files of the list below, its
# man pages name its data folder, its control fields are filled in, its
# completions offer the switches, and unpacked into a folder it runs:
# civheb converts a date, ozek tells its version and finds the manual
# beside it. It is built under a strict umask (077), as some users keep,
# which must not change the package. Skipped (status 77) when a tool it
# needs is missing.
set -u
build_dir=$1
source_dir=$2
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags lintian gzip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps installs it)"; exit 77; }
done
fail() { echo "FAIL: $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$("$build_dir/ozek" --version) || fail "ozek --version"
version=${version#ozek }
(cd "$work" && umask 077 && OZEK_SKIP_INSTALL_DEPS=1 OZEK_PACKAGE_BUILD_DIR="$build_dir/package-build" \
   "$source_dir/scripts/build-package") || fail "build-package failed"
package="$work/ozek_${version}_$(dpkg --print-architecture).deb"
[[ -f $package ]] || fail "no $(basename "$package"): $(ls "$work")"

# Exactly these files (and the folders that hold them).
expected="./usr/bin/civheb
./usr/bin/hebciv
./usr/bin/ozek
./usr/share/bash-completion/completions/civheb
./usr/share/bash-completion/completions/hebciv
./usr/share/bash-completion/completions/ozek
./usr/share/doc/ozek/changelog.gz
./usr/share/doc/ozek/copyright
./usr/share/man/man1/civheb.1.gz
./usr/share/man/man1/hebciv.1.gz
./usr/share/man/man1/ozek.1.gz
./usr/share/ozek/ozek.txt
./usr/share/ozek/places.txt"
listing=$(dpkg-deb -c "$package") || fail "dpkg-deb -c"
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
[[ $files == "$expected" ]] || fail "the package holds:
$files"
while read -r folder; do
  grep -q "^${folder%/}/" <<<"$expected" || fail "an empty folder $folder"
done < <(awk '$1 ~ /^d/ {print $6}' <<<"$listing")

# The control fields.
depends=$(dpkg-deb -f "$package" Depends)
[[ $depends == *libncursesw6* && $depends == *libtinfo6* && $depends == *libc6* ]] || fail "Depends: $depends"
[[ $(dpkg-deb -f "$package" Section) == utils ]] || fail "Section"
[[ $(dpkg-deb -f "$package" Priority) == optional ]] || fail "Priority"
description=$(dpkg-deb -f "$package" Description)
[[ $(wc -l <<<"$description") -gt 3 ]] || fail "no long description: $description"

# Unpacked, it works from wherever it lies.
root="$work/root"
dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x"
[[ $("$root/usr/bin/civheb" 4/2/1988) == 7/15/5748 ]] || fail "civheb 4/2/1988"
[[ $("$root/usr/bin/ozek" --version) == "ozek $version" ]] || fail "ozek --version"
"$root/usr/bin/ozek" --help | grep -qxF "  $root/usr/share/ozek/ozek.txt" ||
  fail "ozek --help does not name the manual beside it"
cmp -s <(gzip -dc "$root/usr/share/doc/ozek/changelog.gz" | head -1) <(echo "ozek ($version) unstable; urgency=medium") ||
  fail "the changelog is not of version $version"
for page in ozek civheb hebciv; do
  cmp -s <(gzip -dc "$root/usr/share/man/man1/$page.1.gz") "$build_dir/package-build/man/$page.1" ||
    fail "$page.1.gz is not the package build's man page"
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -qF /usr/share/ozek/ozek.txt ||
    fail "$page.1.gz does not name the package's /usr/share/ozek/ozek.txt"
done

# The completions: what a Tab offers after the words typed (the last is
# the one being completed).
completes() {  # program words...
  bash -c 'source "$1" && shift && COMP_WORDS=("$@") && COMP_CWORD=$(($# - 1)) &&
           $(complete -p "$1" | sed -E "s/.*-F ([^ ]+).*/\1/") &&
           echo "${COMPREPLY[*]}"' _ "$root/usr/share/bash-completion/completions/$1" "$@"
}
check_completion() {  # expected program words...
  local offered expected=$1
  shift
  offered=$(completes "$@")
  [[ $offered == "$expected" ]] || fail "$*<Tab> offers '$offered', not '$expected'"
}
check_completion "--iso --help --version"                  hebciv --
check_completion "--hebrew --after-sunset --now --help --version" civheb --
check_completion "t tb"                                    civheb t
check_completion "m M n N i I --list --day --places --set-place --help -h --version" ozek ""
check_completion "--list --day --places --set-place --help -h --version" ozek -
check_completion "--israel --omer --sedra --times --place --format" ozek --list 2027 -
check_completion "csv"                                     ozek --list 2027 --format c
check_completion "--israel --place --format"               ozek --day 2027-01-01 -
check_completion "json"                                    ozek --places Paris --format j
echo "PASS"
