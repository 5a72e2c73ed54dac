#!/bin/sh
# The manual page: clean under the roff linters, and it documents every
# option and environment variable that --help names, for the version built.
# usage: man_page_test.sh MAN_PAGE SENROK_BINARY
set -u
page=$1
bin=$2
fail() { echo "FAIL: $*"; exit 1; }

if ! command -v mandoc >/dev/null && ! command -v groff >/dev/null; then
  echo "SKIP: neither mandoc nor groff is installed"
  exit 77
fi
if command -v mandoc >/dev/null; then
  out=$(mandoc -Tlint -Wstyle "$page" 2>&1) || fail "mandoc -Tlint: $out"
  [ -z "$out" ] || fail "mandoc -Tlint: $out"
fi
if command -v groff >/dev/null; then
  # -k: the page holds UTF-8 (station names in the examples).
  out=$(groff -ww -k -man -Tutf8 -z "$page" 2>&1) || fail "groff -ww: $out"
  [ -z "$out" ] || fail "groff -ww: $out"
fi

# Each option, switch and variable of --help has an entry of its own: a tag
# after .TP (in roff a hyphen that must stay one is written \-).
tags=$(awk 'previous == ".TP" { print } { previous = $0 }' "$page" | sed 's/\\-/-/g' | tr ' ",' '\n\n\n')
help=$("$bin" --help) || fail "senrok --help failed"
words=$(printf '%s\n' "$help" | grep -Eo -- '(^|[ |])--?[a-z][a-z-]*|/[A-Z]|SENROK_[A-Z_]+|DAT\b' \
        | sed 's/^[ |]//' | sort -u)
for word in $words; do
  printf '%s\n' "$tags" | grep -qxF -- "$word" || fail "the page has no entry for $word"
done

version=$("$bin" --version | sed 's/^senrok //')
head -n 1 "$page" | grep -qF "\"senrok $version\"" || fail "the page is not for version $version"
echo "man page: clean, entries for $(printf '%s\n' "$words" | wc -l) options, switches and variables"
