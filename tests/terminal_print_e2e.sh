#!/bin/sh
# The real senrok in tmux with print commands that a job is handed to at
# the end of each cycle: one that never ends, a slow one, one that fails,
# one that writes to the terminal, and no printer set up at all. None may
# hold the menu; each failure is told on the menu with its reason; what
# was written reaches the command even when the user quits at once, or a
# stop signal ends the sweep.
# usage: terminal_print_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

MENU="どれにしますか？"
PRINTER_NOTICE="プリンタの電源を入れると"
NOT_PRINTED="プリンタに印刷できませんでした。"
NO_PRINTER="プリンタが設定されていないため、印字されませんでした"
STILL_WORKING="senrok: the printer is still working; it is left to finish"
PID_FILE="$WORK/command.pid"
LAST_LISTED="津軽中里の　津軽中里駅"  # the listing's last line

DAT="$SRC/examples" "$BIN" --list >"$WORK/listing.txt"

now() { date +%s%N | cut -c1-13; }  # milliseconds

one_query() {
  keys 1
  wait_for "駅１："
  keys '東京' Enter '大阪' Enter
  wait_for "所要時間は約"
  keys Enter
}

# The listing, "Hit any key " answered: the menu must follow within a
# second whatever the print command does.
listing_then_menu() {
  what=$1
  keys 3
  wait_for "$LAST_LISTED"
  wait_for "Hit any key"
  begin=$(now)
  keys x
  wait_for "$MENU"
  took=$(($(now) - begin))
  echo "$what: the menu $took ms after the key"
  [ "$took" -lt 1000 ] || fail "$what: the menu came $took ms after Hit any key"
}

# Waits up to ten seconds for FILE to hold what WANT holds.
expect_printed() {
  file=$1 want=$2 what=$3
  i=0
  while [ $i -lt 100 ]; do
    cmp -s "$file" "$want" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  fail "$what: the command did not get every line"
  diff "$file" "$want" | head -5
}

# --- a command that never ends does not hold the menu; at the end it is
# left to finish, with one line on standard error
start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; cat >/dev/null; exec sleep 600"
wait_for "$MENU"
listing_then_menu "a command that never ends"
screen | grep -q "$NOT_PRINTED" && fail "a command still working was told as failed"
keys q
expect_ending 0
screen | grep -q -F "$STILL_WORKING" || fail "no line said that the printer is still working"
pid=$(cat "$PID_FILE" 2>/dev/null)
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
else
  fail "the command that never ends was not left running"
fi

# --- a slow command gets every line though the user quits at once
rm -f "$WORK/slow.txt"
start 25 "SENROK_PRINTER=sleep 2; cat > $WORK/slow.txt"
wait_for "$MENU"
listing_then_menu "a slow command"
keys q
expect_ending 0
expect_printed "$WORK/slow.txt" "$WORK/listing.txt" "a slow command after a quick quit"

# --- a failing command is told on the menu with its reason, after mode 1
# at once, and again for the next job
start 25 "SENROK_PRINTER=cat >/dev/null; echo \"lpr: the printer is out of paper\" >&2; exit 3"
wait_for "$MENU"
one_query
wait_for "$NOT_PRINTED"
screen | grep -A1 -F "$NOT_PRINTED" | tail -1 | grep -q -F "lpr: the printer is out of paper" ||
  fail "the failure is not told with the command's reason"
screen | grep -q "$PRINTER_NOTICE" || fail "the printer is not the destination after a failure"
screen | grep -q "$MENU" || fail "the failure was not told on the menu"
keys q
expect_ending 0

# --- no printer set up (no scheduler to ask): told once in two cycles
start 25 SENROK_PRINTER= "CUPS_SERVER=$WORK/no-scheduler.sock"
wait_for "$MENU"
one_query
wait_for "$NO_PRINTER"
screen | grep -q "$NOT_PRINTED" && fail "no printer was told as a failed job"
listing_then_menu "no printer, the second cycle"
sleep 0.5  # a second notice would come within the menu's first looks
screen | grep -q "$NO_PRINTER" && fail "no printer was told a second time"
keys q
expect_ending 0

# --- a command that writes to the terminal finds none (it has no
# controlling terminal): the screen stays intact, the failure is told
start 25 "SENROK_PRINTER=cat > /dev/tty"
wait_for "$MENU"
one_query
wait_for "$NOT_PRINTED"
screen | grep -A1 -F "$NOT_PRINTED" | tail -1 | grep -q "/dev/tty" || fail "the reason does not name /dev/tty"
screen | grep -q "東京－大阪間\|所要時間は約" && fail "the command's text landed on the menu"
keys q
expect_ending 0

# --- a sweep ended by a stop signal (held by slow tones at its first
# two-change pair) still prints what was written
rm -f "$WORK/swept.txt"
start 25 SENROK_TICK_US=200000 "SENROK_PRINTER=cat > $WORK/swept.txt"
wait_for "$MENU"
keys 2
wait_for "しばらくお待ちください"
kill -INT "$(senrok_pid)"
expect_ending 130
i=0
until head -1 "$WORK/swept.txt" 2>/dev/null | grep -q "^東京－大阪間" || [ $i -ge 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
head -1 "$WORK/swept.txt" 2>/dev/null | grep -q "^東京－大阪間" || fail "the interrupted sweep did not print"

finish
