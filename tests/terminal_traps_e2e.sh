#!/bin/sh
# The real senrok in tmux where a new user would fall into a trap: a result
# file named like the data it was started on.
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

finish
