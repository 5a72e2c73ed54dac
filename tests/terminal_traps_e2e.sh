#!/bin/sh
# The real senrok in tmux where a new user would fall into a trap: a result
# file named like the data it was started on, a sweep that rings the bell
# for every answer, a terminal of the common 80x24, output held by S with
# no sign of it, and prompts that Esc could not leave.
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

# 80x24: every element shown, and the results those of 80x25. The menu is
# the 25-row one without its empty first row; the first prompt stands on top.
for height in 25 24; do
  start "$height"
  wait_for "$MENU"
  screen >"$WORK/menu-$height"
  keys f
  wait_for "書き込む"
  keys "size$height" Enter
  wait_for "に記録されます"
  keys 1
  wait_for "駅１："
  [ "$(screen | sed -n 1p)" = "駅１：" ] || fail "$height rows: the first prompt is not on top"
  keys "東京" Enter "大阪" Enter
  wait_for "駅１："
  screen >"$WORK/answer-$height"
  keys Enter
  wait_for "$MENU"
  keys 2
  wait_for "Hit any key"
  screen | tail -n 1 | grep -q "Hit any key" || fail "$height rows: Hit any key is not on the bottom row"
  keys k q
  expect_ending 0
done
sed 1d "$WORK/menu-25" | cmp -s - "$WORK/menu-24" || fail "the menu at 24 rows is not the 25-row one less its first row"
grep -q "\[F\]:File.*\[Q\]:Quit" "$WORK/menu-24" || fail "the menu's bottom row is missing at 24 rows"
cmp -s "$WORK/size25.DAT" "$WORK/size24.DAT" || fail "the results differ between 80x25 and 80x24"
[ -s "$WORK/size24.DAT" ] || fail "no results at 24 rows"

# S holds the listing: the bottom row says so until a key, the screen's own
# rows stay as they were.
HELD="一時停止中"
start 25
wait_for "$MENU"
keys 3 s
wait_for "$HELD"
screen | tail -n 1 | grep -q "$HELD" || fail "the hold sign is not on the bottom row"
held=$(screen | sed '$d')
sleep 0.3
[ "$(screen | sed '$d')" = "$held" ] || fail "the listing went on while held"
keys x
i=0
while screen | grep -q "$HELD" && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
screen | grep -q "$HELD" && fail "the hold sign stayed after the key"
wait_for "Hit any key"
keys k

# Esc leaves the file prompt (the destination stays the printer) and the
# station prompts.
wait_for "$MENU"
keys f
wait_for "書き込む"
keys abc Escape
wait_for "プリンタの電源"
keys 1
wait_for "駅１："
keys "東京" Enter
wait_for "駅２："
keys Escape
wait_for "$MENU"
keys 1
wait_for "駅１："
keys Escape
wait_for "$MENU"
keys q
expect_ending 0

# After the listing, at "Hit any key ": the keys that scroll read back
# through the cycle's rows, on the screen only; End comes back, any other
# key goes on.
for height in 25 24; do
  start "$height"
  wait_for "$MENU"
  keys 3
  wait_for "Hit any key"
  at_end=$(screen)
  first=$(DAT="$SRC/examples" "$BIN" --list | head -n 1)
  keys PPage
  wait_for "行前"
  [ "$(screen)" != "$at_end" ] || fail "$height rows: PgUp showed nothing earlier"
  keys Home
  i=0
  while [ "$(screen | sed -n 1p)" != "$first" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  [ "$(screen | sed -n 1p)" = "$first" ] || fail "$height rows: Home does not show the listing's first row"
  keys Down PPage NPage Up
  sleep 0.2
  keys End
  i=0
  while [ "$(screen)" != "$at_end" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  [ "$(screen)" = "$at_end" ] || fail "$height rows: End does not come back to Hit any key"
  keys PPage
  wait_for "行前"
  keys k
  wait_for "$MENU"
  keys q
  expect_ending 0
done

finish
