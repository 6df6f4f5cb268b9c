#!/usr/bin/env bash
# "cmake --install" puts the programs in bin, the manual and the list of
# towns in share/ozek,
# the man pages in share/man/man1 and the bash completions in
# share/bash-completion/completions.
set -u
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
failed=0
for file in bin/ozek bin/civheb bin/hebciv share/ozek/ozek.txt share/ozek/places.txt \
            share/man/man1/ozek.1 share/man/man1/civheb.1 share/man/man1/hebciv.1 \
            share/bash-completion/completions/ozek share/bash-completion/completions/civheb \
            share/bash-completion/completions/hebciv; do
  [[ -f $prefix/$file ]] || { echo "FAIL: $file was not installed"; failed=1; }
done
[[ $failed -eq 0 ]] && echo "PASS"
exit $failed
