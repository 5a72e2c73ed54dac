#!/bin/bash
# The shell completion scripts: options, the SVG or PDF after a drawing
# option, and station names from the network, by name and by reading.
# usage: completion_test.sh SENROK_BINARY SOURCE_DIR
set -u
bin=$(realpath "$1")
src=$(realpath "$2")
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
failures=0
export DAT=$src/examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache  # the readings kept, not in the user's cache
mkdir -p "$work/bin"
ln -s "$bin" "$work/bin/senrok"
export PATH=$work/bin:$PATH

# bash: the words of the line, the last one being completed.
. "$src/completions/senrok.bash"
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _senrok
  printf '%s\n' "${COMPREPLY[@]}"
}
[ "$(completions senrok --sw)" = "--sweep" ] || fail "bash: --sw gives: $(completions senrok --sw)"
completions senrok /U --query 東 | grep -qx "東京" || fail "bash: no 東京 for 東"
[ "$(completions senrok --query toukyou | head -n 1)" = "東京" ] || fail "bash: the reading toukyou does not give 東京"
[ "$(completions senrok --query 東京 名古 | head -n 1)" = "名古屋" ] || fail "bash: no arrival"
[ -z "$(completions senrok --query 東京 大阪 東)" ] || fail "bash: a third station offered"
completions senrok --query 東京 大阪 --j | grep -qx -- "--json" || fail "bash: no option after the stations"
touch "$work/a.svg" "$work/b.txt"
(cd "$work" && completions senrok --draw-lines "") | grep -qx "a.svg" || fail "bash: no drawing file"
(cd "$work" && completions senrok --draw-lines "") | grep -qx "b.txt" && fail "bash: a file that is no drawing"

# zsh, where it is installed: the script defines its function cleanly.
if command -v zsh >/dev/null; then
  zsh -n "$src/completions/_senrok" || fail "zsh: the script does not parse"
  out=$(zsh -c "autoload -Uz compinit && compinit -u -d '$work/zcompdump'; fpath=('$src/completions' \$fpath);
                autoload -Uz _senrok; whence -w _senrok" 2>&1)
  [[ $out == *function* ]] || fail "zsh: _senrok is no function: $out"
else
  echo "zsh is not installed: only the bash script is checked"
fi

[ $failures -eq 0 ] || exit 1
echo "completion: bash completes options, files and stations"
