#!/usr/bin/env bash
# Each man page, as the build makes it from its template, renders without
# a single warning and has the usual sections, in the usual order. It is
# rendered both in a UTF-8 locale and in the C locale (an ASCII terminal),
# whatever the locale of the caller: a character the terminal cannot show
# would be dropped from its sentence, and groff warns of it.
set -u
build_dir=$1
command -v man >/dev/null || { echo "SKIP: man is missing (scripts/install-deps)"; exit 77; }
sections=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES "SEE ALSO")
failed=0
for page in ozek civheb hebciv; do
  file="$build_dir/man/$page.1"
  [[ -f $file ]] || { echo "FAIL: $file is missing"; failed=1; continue; }
  for locale in C.UTF-8 C; do
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    if [[ -n $warnings ]]; then
      echo "FAIL: $page.1 renders with warnings in the locale $locale:"
      echo "$warnings"
      failed=1
    fi
  done
  # The page's footer names the version the programs tell.
  version=$("$build_dir/ozek" --version)
  if [[ $(head -1 "$file") != ".TH ${page^^} 1 "*" \"$version\" \"User Commands\"" ]]; then
    echo "FAIL: $page.1 does not name $version: $(head -1 "$file")"
    failed=1
  fi
  headings=$(MANWIDTH=80 man -l "$file" 2>/dev/null | grep -E '^[A-Z][A-Z ]+$')
  expected=$(printf '%s\n' "${sections[@]}")
  # The sections of the list, in order, with others allowed between them.
  present=$(grep -xF -f <(printf '%s\n' "${sections[@]}") <<<"$headings")
  if [[ $present != "$expected" ]]; then
    echo "FAIL: $page.1 has the sections"
    echo "$headings"
    failed=1
  fi
done

# The pages name the data folder of the prefix the build was made for, as
# the Debian package's /usr: a build configured for it, in a folder of its
# own, writes that in.
source_dir=$2
prefix_build=$(mktemp -d)
trap 'rm -rf "$prefix_build"' EXIT
if cmake -S "$source_dir" -B "$prefix_build" -DCMAKE_INSTALL_PREFIX=/usr \
     -DOZEK_BUILD_TESTS=OFF -DOZEK_BUILD_BENCHMARKS=OFF >/dev/null 2>&1; then
  for page in ozek civheb hebciv; do
    text=$(MANWIDTH=200 man -l "$prefix_build/man/$page.1" 2>/dev/null)
    if ! grep -qF "/usr/share/ozek/ozek.txt" <<<"$text" || grep -qF "/usr/local" <<<"$text"; then
      echo "FAIL: $page.1 built for /usr does not name /usr/share/ozek alone:"
      grep -F "/usr" <<<"$text"
      failed=1
    fi
  done
else
  echo "FAIL: cannot configure a build for the prefix /usr"
  failed=1
fi
[[ $failed -eq 0 ]] && echo "PASS"
exit $failed
