#!/bin/bash
# A new user's first steps, in a copy of the source tree: `scripts/start.sh`
# builds and starts senrok (here with --version, which needs no terminal),
# `cmake --install build` works after it, and the README's batch lines run
# from the top of the tree as written.
# usage: start_install_test.sh SOURCE_DIR
set -u
src=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf - || fail "copying the tree"
cd "$work"

# The build's progress comes first; senrok's answer is the last line.
bash scripts/start.sh --version >"$work/start.log" 2>&1 || { cat "$work/start.log"; fail "start.sh: status $?"; }
version=$(tail -n 1 "$work/start.log")
[[ $version == "senrok "* ]] || { cat "$work/start.log"; fail "start.sh started no senrok"; }
DESTDIR="$work/root" cmake --install build --prefix /usr >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install after start.sh"; }
[ -f "$work/root/usr/share/man/man1/senrok.1.gz" ] || fail "no manual page installed"

# The README's batch lines, each of which must succeed and answer.
awk '/^### Batch interface/ { on = 1 } on && /^```sh/ { block = 1; next } block && /^```/ { exit } block' \
  README.md >"$work/readme.sh"
[ "$(grep -c 'build/senrok' "$work/readme.sh")" -ge 3 ] || fail "the README's batch lines were not found"
while IFS= read -r line; do
  case $line in export*) eval "$line"; continue ;; esac
  out=$(sh -c "$line" 2>&1) || fail "README: $line: status $?: $out"
  [ -n "$out" ] || fail "README: $line: no output"
done <"$work/readme.sh"
echo "start: $version built, installed, and the README's $(wc -l <"$work/readme.sh") batch lines run"
