#!/bin/bash
# A new user's first steps, in a copy of the source tree: `scripts/start.sh`
# builds and starts senrok (here with --version, which needs no terminal),
# `cmake --install build` works after it, and the README's quick start runs
# from the top of the tree as written (the batch lines of the guide too).
# usage: start_install_test.sh SOURCE_DIR
set -u
src=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache  # the readings kept, not in the user's cache
tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf - || fail "copying the tree"
cd "$work"

# The build's progress comes first; senrok's answer is the last line.
bash scripts/start.sh --version >"$work/start.log" 2>&1 || { cat "$work/start.log"; fail "start.sh: status $?"; }
version=$(tail -n 1 "$work/start.log")
[[ $version == "senrok "* ]] || { cat "$work/start.log"; fail "start.sh started no senrok"; }
DESTDIR="$work/staged" cmake --install build --prefix /usr >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install after start.sh"; }
[ -f "$work/staged/usr/share/man/man1/senrok.1.gz" ] || fail "no manual page installed"

# The lines of a block of sh under a heading, each of which must succeed
# and answer; the program on the terminal is left out (started above).
run_block() {
  local file=$1 heading=$2 line out
  awk -v h="$heading" '$0 == h { on = 1; next } on && /^```sh/ { block = 1; next }
                       block && /^```/ { exit } block' "$file" >"$work/block.sh"
  [ "$(grep -c 'build/senrok' "$work/block.sh")" -ge 3 ] || fail "$file: the lines under $heading were not found"
  (
    while IFS= read -r line; do
      case $line in
        "bash scripts/start.sh"*) continue ;;
        export*) eval "$line"; continue ;;
      esac
      out=$(sh -c "$line" 2>&1) || fail "$file: $line: status $?: $out"
      [ -n "$out" ] || [[ $line == *--draw-* ]] || fail "$file: $line: no output"
    done <"$work/block.sh"
  ) || exit 1
  ran=$((ran + $(wc -l <"$work/block.sh")))
}
ran=0
run_block README.md "## Quick start"
run_block doc/guide.md "### Batch interface"
echo "start: $version built and installed; $ran lines of the README's quick start and the guide run"
