#!/bin/sh
# The real senrok in tmux where a new user would fall into a trap: a result
# file named like the data it was started on, and a sweep that rings the
# bell for every answer.
# usage: terminal_traps_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

MENU="どれにしますか？"
REFUSED="データファイルには書き込めません。"

# F and the data's own names, in any letter case, are refused; the data
# stays as it was and the next start loads it.
cp "$SRC/examples/SENROK.DAT" "$SRC/examples/UNCHIN.DAT" "$WORK/"
start 25 DAT=.
wait_for "$MENU"
for name in senrok UNCHIN; do
  keys f
  wait_for "書き込む"
  keys "$name" Enter
  wait_for "$REFUSED"
  keys Enter  # the printer
  wait_for "プリンタの電源"
done
keys 1
wait_for "駅１："
keys "東京" Enter "大阪" Enter
wait_for "駅１："
keys Enter
wait_for "$MENU"
keys q
expect_ending 0
cmp -s "$SRC/examples/SENROK.DAT" "$WORK/SENROK.DAT" || fail "SENROK.DAT was written over"
cmp -s "$SRC/examples/UNCHIN.DAT" "$WORK/UNCHIN.DAT" || fail "UNCHIN.DAT was written over"

# Bells: a sweep of 435 answers rings a few a second at most, and none
# with "bell = off" in the configuration file.
bells_of_sweep() {
  rm -f "$WORK/out"
  $T pipe-pane -o -t e2e "cat >> '$WORK/out'"
  started=$(date +%s%N)
  keys 2
  wait_for "Hit any key"
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  $T pipe-pane -t e2e
  bells=$(tr -cd '\007' <"$WORK/out" | wc -c)
}
start 25
wait_for "$MENU"
bells_of_sweep
# One at once and then one per 200 ms, and a little room for the frames.
[ "$bells" -ge 1 ] || fail "the sweep rang no bell"
[ "$bells" -le $((elapsed_ms / 200 + 2)) ] || fail "$bells bells in $elapsed_ms ms"
echo "sweep: $bells bells in $elapsed_ms ms"
keys k q
expect_ending 0

mkdir -p "$WORK/config/senrok"
printf '# quiet\nbell = off\n' >"$WORK/config/senrok/config"
start 25 "XDG_CONFIG_HOME=$WORK/config"
wait_for "$MENU"
bells_of_sweep
[ "$bells" -eq 0 ] || fail "bell = off, and still $bells bells"
keys k q
expect_ending 0

finish
