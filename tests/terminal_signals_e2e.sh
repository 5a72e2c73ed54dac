#!/bin/sh
# The real senrok in tmux when things go wrong: destinations that cannot be
# written, stop signals in every mode, and a terminal made too small and
# back. After each the terminal must be as it was, the exit status right,
# and a result file or print job a prefix of whole lines of what the cycle
# would have written.
# usage: terminal_signals_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

BAD_NAME="ファイル名が適切ではありません。"
MENU="どれにしますか？"
PRINTER_NOTICE="プリンタの電源を入れると"

# What whole cycles write, from the batch interface: Shift-JIS with CR LF as
# in a result file, UTF-8 with LF as the printer gets it.
DAT="$SRC/examples" "$BIN" --sweep --sjis >"$WORK/sweep.sjis"
DAT="$SRC/examples" "$BIN" --sweep >"$WORK/sweep.utf8"
DAT="$SRC/examples" "$BIN" --list --sjis >"$WORK/list.sjis"
DAT="$SRC/examples" "$BIN" --query 東京 大阪 --sjis >"$WORK/tokyo-osaka.sjis"
DAT="$SRC/examples" "$BIN" --query 東京 長崎 --sjis >"$WORK/tokyo-nagasaki.sjis"

# FILE is not empty, ends with a whole line (ENDING: crlf or lf) and is the
# start of FULL.
expect_prefix() {
  file=$1 full=$2 ending=$3 what=$4
  size=$(stat -c %s "$file" 2>/dev/null || echo 0)
  if [ "$size" -eq 0 ]; then
    fail "$what: nothing was kept"
    return
  fi
  cmp -s -n "$size" "$file" "$full" || fail "$what: not the start of what the cycle writes"
  case $ending in
    crlf) end='\r\n' ;;
    lf) end='\n' ;;
  esac
  last=$(tail -c "$(((${#end} / 2)))" "$file" | od -An -c | tr -d ' ')
  [ "$last" = "$end" ] || fail "$what: the last line is cut"
}

# The report of a failed cycle, then the menu with the printer again.
expect_cycle_failure() {
  wait_for "$BAD_NAME"
  wait_for "$MENU"
  screen | grep -q "$PRINTER_NOTICE" || fail "$1: the printer is not the destination again"
  screen | grep -q "Hit any key" && fail "$1: the cycle went on as if all was written"
}

choose_file() {
  keys f
  wait_for "書き込むファイル名"
  keys "$1" Enter
  wait_for "$MENU"
}

# --- destinations that cannot be written: each ends in the report
ln -s /dev/full "$WORK/full.DAT"
start 25
wait_for "$MENU"
choose_file full
keys 3  # the listing fills the buffer: the write fails
expect_cycle_failure "listing to /dev/full"
choose_file full
keys 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "所要時間は約"
keys Enter  # one answer stays in the buffer: the close fails
expect_cycle_failure "query to /dev/full"
choose_file nodir/x
keys 1
expect_cycle_failure "a file in no directory"
if [ "$(id -u)" -ne 0 ]; then
  echo kept >"$WORK/ro.DAT"
  chmod 444 "$WORK/ro.DAT"
  choose_file ro
  keys 1
  expect_cycle_failure "a read-only file"
  [ "$(cat "$WORK/ro.DAT")" = kept ] || fail "the read-only file was changed"
else
  echo "SKIPPED: the read-only result file (root writes to it anyway)"
fi
keys q
expect_ending 0

# --- stop signals in every mode
start 25
wait_for "$MENU"
kill -HUP "$(senrok_pid)"
expect_ending 129

# Mode 1: one answer (東京-大阪), then half of the next departure typed.
answer_then_start_typing() {
  keys 1
  wait_for "駅１："
  keys '東京' Enter '大阪' Enter
  wait_for "所要時間は約"
  keys '名古'
  wait_for "駅１：名古"
}

start 25
wait_for "$MENU"
choose_file cut
answer_then_start_typing
keys C-c
expect_ending 130
cmp -s "$WORK/cut.DAT" "$WORK/tokyo-osaka.sjis" || fail "SIGINT while typing: cut.DAT is not the whole first answer"

# Slow tones hold the two-change search, with its notice on the screen.
rm -f "$WORK/cut.DAT"
start 25 SENROK_TICK_US=200000
wait_for "$MENU"
choose_file cut
keys 1
wait_for "駅１："
keys '東京' Enter '長崎' Enter
wait_for "しばらくお待ちください"
kill -TERM "$(senrok_pid)"
expect_ending 143
expect_prefix "$WORK/cut.DAT" "$WORK/tokyo-nagasaki.sjis" crlf "SIGTERM during an answer"

# The sweep is held at its first two-change pair by slow tones.
start 25 SENROK_TICK_US=200000
wait_for "$MENU"
choose_file sw
keys 2
wait_for "しばらくお待ちください"
keys C-c
expect_ending 130
expect_prefix "$WORK/sw.DAT" "$WORK/sweep.sjis" crlf "SIGINT during the sweep"

rm -f "$WORK/printed"
start 25 SENROK_TICK_US=200000
wait_for "$MENU"
keys 2
wait_for "しばらくお待ちください"
kill -HUP "$(senrok_pid)"
expect_ending 129
expect_prefix "$WORK/printed" "$WORK/sweep.utf8" lf "SIGHUP during the sweep to the printer"

start 25 SENROK_TICK_US=30000
wait_for "$MENU"
choose_file ls
keys 3
wait_for " 1- 4:"
kill -TERM "$(senrok_pid)"
expect_ending 143
expect_prefix "$WORK/ls.DAT" "$WORK/list.sjis" crlf "SIGTERM during the listing"

start 25
wait_for "$MENU"
choose_file hk
keys 3
wait_for "Hit any key"
keys C-c
expect_ending 130
cmp -s "$WORK/hk.DAT" "$WORK/list.sjis" || fail "SIGINT at Hit any key: hk.DAT is not the whole listing"

start 25 "DAT=$WORK/no-such-directory"
wait_for "データファイルがありません。"
kill -TERM "$(senrok_pid)"
expect_ending 143

# --- smaller and back: the notice, then the 80x25 screen as it was
# The screen with its colours, and the cursor.
picture() {
  $T capture-pane -p -e -t e2e
  $T display -p -t e2e '#{cursor_x},#{cursor_y}'
}
shrink_and_restore() {
  what=$1
  before=$(picture)
  $T resize-window -t e2e -x 60 -y 20
  wait_for "80x24"
  $T resize-window -t e2e -x 80 -y 25
  i=0
  while [ "$(picture)" != "$before" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  [ "$(picture)" = "$before" ] || fail "$what: not redrawn as it was"
}

start 25
wait_for "$MENU"
shrink_and_restore "the menu"
answer_then_start_typing
shrink_and_restore "a line being typed"
keys '屋' Enter '東京' Enter
wait_for "名古屋－東京間"
keys Enter
wait_for "$MENU"
keys 3 s
sleep 0.5
shrink_and_restore "the paused listing"
keys x
wait_for "Hit any key"
shrink_and_restore "Hit any key"
keys x
wait_for "$MENU"
keys q
expect_ending 0

# --- the terminal gone under a shell that ignores hangups: no signal comes,
# every read fails at once, and senrok ends as a hangup ends it (129)
cat >"$WORK/gone.sh" <<RUN
#!/bin/sh
trap '' HUP
sh -c '. "$WORK/env"; cd "$WORK"; echo \$\$ > "$WORK/pid"; exec "$BIN"'
echo \$? > "$WORK/gone-status"
RUN
chmod +x "$WORK/gone.sh"
rm -f "$WORK/pid" "$WORK/gone-status"
$T kill-server 2>/dev/null
starts=$((starts + 1))
T="tmux -L $SOCKET-$starts -f $WORK/tmux.conf"
$T new-session -d -s e2e -x 80 -y 25 "$WORK/gone.sh"
wait_for "$MENU"
$T kill-server
i=0
while [ ! -s "$WORK/gone-status" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ -s "$WORK/gone-status" ]; then
  status=$(cat "$WORK/gone-status")
  [ "$status" = 129 ] || fail "the terminal gone: exit status $status"
else
  echo "FAIL: the terminal gone: senrok still runs"
  failures=$((failures + 1))
  kill -KILL "$(senrok_pid)" 2>/dev/null
fi

finish
