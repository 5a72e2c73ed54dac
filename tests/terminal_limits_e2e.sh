#!/bin/sh
# The real senrok in tmux at the edges of what it can work with: terminals
# and locales it cannot serve and settings out of range (refused before the
# screen is touched), Ctrl-\, a FIFO as the route data, a result file past
# the file size limit, storage that runs out, and file names whose
# characters share their Shift-JIS forms with others. After each the
# terminal must be as it was.
# usage: terminal_limits_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
SENROK=$(realpath "$1")
SRC=$(realpath "$2")
BIN=$SENROK

MENU="どれにしますか？"
BAD_NAME="ファイル名が適切ではありません。"

# Runs senrok under a shell limit (ulimit arguments) in the next start.
limited() {
  printf '#!/bin/sh\nulimit %s || exit 99\nexec "%s"\n' "$1" "$SENROK" >"$WORK/limited.sh"
  chmod +x "$WORK/limited.sh"
  BIN=$WORK/limited.sh
}

# Refused at start: the one line (wrapped at 80 columns on the pane), no
# screen of senrok's, exit 2.
expect_refusal() {
  expect_ending 2
  joined=$($T capture-pane -p -J -t e2e)
  echo "$joined" | grep -q -x -F -- "$1" || fail "not the one line: $1"
  [ "$(echo "$joined" | grep -c '^senrok:')" -eq 1 ] || fail "more than one line: $1"
  echo "$joined" | grep -q "$MENU" && fail "the menu was shown: $1"
}

start 25 TERM=dumb
expect_refusal "senrok: the terminal type dumb cannot move the cursor; senrok needs a terminal with cursor addressing"

# localedef exits with 1 on mere warnings, having made the locale.
if localedef -i en_US -f ISO-8859-1 "$WORK/latin1" 2>/dev/null || [ -d "$WORK/latin1" ]; then
  start 25 "LOCPATH=$WORK" LANG=latin1
  expect_refusal "senrok: the locale's characters are ISO-8859-1; senrok needs a UTF-8 locale (LANG=C.UTF-8, for instance)"
else
  echo "SKIPPED: no ISO-8859-1 locale could be made (localedef, package locales)"
fi

for tick in 9223372036854775807 1000001 -1 3ms; do
  start 25 SENROK_TICK_US=$tick
  expect_refusal "senrok: SENROK_TICK_US must be a whole number of microseconds from 0 to 1000000, not \"$tick\""
done

# Ctrl-\ while a departure is typed, after one answer: like Ctrl-C.
DAT="$SRC/examples" "$SENROK" --query 東京 大阪 --sjis >"$WORK/tokyo-osaka.sjis"
start 25
wait_for "$MENU"
keys f
wait_for "書き込むファイル名"
keys quit Enter
wait_for "$MENU"
keys 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "所要時間は約"
keys '名古'
wait_for "駅１：名古"
keys 'C-\'
expect_ending 131
cmp -s "$WORK/quit.DAT" "$WORK/tokyo-osaka.sjis" || fail "Ctrl-\\: quit.DAT is not the whole first answer"

# A FIFO as the route data: the file error at once, not a wait for a writer.
mkdir "$WORK/fifo"
mkfifo "$WORK/fifo/SENROK.DAT"
start 25 "DAT=$WORK/fifo"
wait_for "ファイルエラーです。( 0:)"
expect_ending 1

# A result file typed with 〜 and ¬, which share their Shift-JIS forms with
# ～ and ￢, bears them, in a data directory named with 〜.
mkdir "$WORK/路線〜2025"
cp "$SRC/examples/SENROK.DAT" "$WORK/路線〜2025/"
start 25 "DAT=$WORK/路線〜2025"
wait_for "$MENU"
keys f
wait_for "書き込むファイル名"
keys '〜¬' Enter
wait_for "$MENU"
keys 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "所要時間は約"
keys Enter
wait_for "$MENU"
keys q
expect_ending 0
cmp -s "$WORK/〜¬.DAT" "$WORK/tokyo-osaka.sjis" || fail "〜¬.DAT does not hold the answer"

# A listing past the file size limit (8 blocks): the cycle's report, then
# the menu with the printer, and senrok goes on.
limited "-f 8"
start 25
wait_for "$MENU"
keys f
wait_for "書き込むファイル名"
keys big Enter
wait_for "$MENU"
keys 3
wait_for "$BAD_NAME"
wait_for "プリンタの電源を入れると"
keys q
expect_ending 0
[ "$(stat -c %s "$WORK/big.DAT")" -le 8192 ] || fail "the result file grew past the limit"
BIN=$SENROK

# The listing of a 50 MB line name in an address space where the network
# loads but its listing does not fit: out of storage in the cycle, reported
# like any error of it. The limit is probed with a batch query, which loads
# the network and writes little, plus room for curses; the listing on the
# screen needs the name several times over (its line for the printer, and
# that line in UTF-8).
if sh -c 'ulimit -v 200000 && exec "$0" --version' "$SENROK" >/dev/null 2>&1; then
  mkdir "$WORK/huge"
  {
    head -c 50000000 /dev/zero | tr '\0' N
    printf '\r\nT\r\n5\r\n1\r\nA,,0\r\nB,,10\r\nE\r\n60\r\nEOF\r\n'
  } >"$WORK/huge/SENROK.DAT"
  room=""
  for kb in 200000 204000 208000 212000 216000 220000 230000 240000 260000 280000 300000 320000; do
    if sh -c 'ulimit -v "$1" && DAT="$2" exec "$0" --query A B' "$SENROK" "$kb" "$WORK/huge" >/dev/null 2>&1; then
      room=$((kb + 16000))
      break
    fi
  done
  if [ -n "$room" ]; then
    limited "-v $room"
    start 25 "DAT=$WORK/huge"
    wait_for "$MENU"
    keys 3
    wait_for "$BAD_NAME"
    wait_for "$MENU"
    keys q
    expect_ending 0
    BIN=$SENROK
  else
    fail "no address-space limit lets the network load and not its listing"
  fi
else
  echo "SKIPPED: out of storage (this build cannot start in 200 MB of address space)"
fi

finish
