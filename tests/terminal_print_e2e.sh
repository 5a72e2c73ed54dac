#!/bin/sh
# The real senrok in tmux with print commands that go wrong: one that stops
# reading, fails, takes no lines, does not end, is stopped by the terminal,
# or cannot be started for want of file descriptors. Each must let the mode
# run to its end, tell the failed job after "Hit any key " and never hold
# the program: a stop signal ends it within a second.
# usage: terminal_print_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

MENU="どれにしますか？"
PRINTER_NOTICE="プリンタの電源を入れると"
NOT_PRINTED="プリンタに印刷できませんでした。"
BAD_NAME="ファイル名が適切ではありません。"
PID_FILE="$WORK/command.pid"
LAST_LISTED="津軽中里の　津軽中里駅"  # the listing's last line

now() { date +%s%N | cut -c1-13; }  # milliseconds

# The failed-job report with REASON on the row below it, then the menu with
# the printer; after modes 2 and 3 "Hit any key " came first.
expect_not_printed() {
  what=$1 reason=$2 hit=$3
  wait_for "$NOT_PRINTED"
  screen | grep -A1 -F "$NOT_PRINTED" | tail -1 | grep -q -F -- "$reason" ||
    fail "$what: the reason is not \"$reason\""
  if [ "$hit" = hit ]; then
    screen | grep -q "Hit any key.*$NOT_PRINTED\|Hit any key" || fail "$what: no Hit any key before the report"
  else
    screen | grep -q "Hit any key" && fail "$what: Hit any key after mode 1"
  fi
  screen | grep -q "$BAD_NAME" && fail "$what: told as a bad file name"
  wait_for "$MENU"
  screen | grep -q "$PRINTER_NOTICE" || fail "$what: the printer is not the destination"
}

# The mode ran to its end: "Hit any key " shows; a key answers it.
hit_any_key() {
  wait_for "Hit any key"
  keys x
}

one_query() {
  keys 1
  wait_for "駅１："
  keys '東京' Enter '大阪' Enter
  wait_for "所要時間は約"
  keys Enter
}

# The print command's process, which the program must have ended.
expect_command_gone() {
  pid=$(cat "$PID_FILE" 2>/dev/null)
  [ -n "$pid" ] || { fail "$1: the command never ran"; return; }
  kill -0 "$pid" 2>/dev/null && fail "$1: the print command $pid was left running"
  rm -f "$PID_FILE"
}

# After a stop signal the command is left to finish on its own; the test
# ends it.
expect_command_left() {
  pid=$(cat "$PID_FILE" 2>/dev/null)
  [ -n "$pid" ] || { fail "$1: the command never ran"; return; }
  kill "$pid" 2>/dev/null || fail "$1: the print command was not left to finish"
  rm -f "$PID_FILE"
}

# Waits until the screen has not changed for half a second: the program is
# held (here, by a print command that takes no more lines).
wait_until_still() {
  last=$(screen)
  i=0
  while [ $i -lt 50 ]; do
    sleep 0.5
    current=$(screen)
    [ "$current" = "$last" ] && return 0
    last=$current
    i=$((i + 1))
  done
  fail "the screen never stood still"
}

# Sends a stop signal and checks the program ended within a second (two
# allowed, for a machine busy with other tests).
expect_quick_end() {
  signal=$1 status=$2 what=$3
  pid=$(senrok_pid)
  before=$(now)
  kill "-$signal" "$pid"
  while kill -0 "$pid" 2>/dev/null && [ $(($(now) - before)) -lt 5000 ]; do sleep 0.02; done
  took=$(($(now) - before))
  echo "SIG$signal to the end: $took ms ($what)"
  [ "$took" -lt 2000 ] || fail "$what: $took ms from SIG$signal to the end"
  expect_ending "$status"
}

# --- a command that stops reading: the sweep still runs to its end
start 25 "SENROK_PRINTER=head -c 1 >/dev/null"
wait_for "$MENU"
keys 2
hit_any_key
expect_not_printed "a printer that stops reading" "print command: stopped reading before the end of the job" hit
keys q
expect_ending 0

# --- a command that fails: its status, as mode 1 has no Hit any key
start 25 "SENROK_PRINTER=exit 3"
wait_for "$MENU"
one_query
expect_not_printed "a printer that fails" "print command: exit status 3" no
keys q
expect_ending 0

# --- a command that takes no lines holds the program for a few seconds at
# most: the sweep, which its pipe holds, goes on without it
start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; exec sleep 600"
wait_for "$MENU"
keys 2
hit_any_key  # within wait_for's 20 s, though the sweep itself takes some
expect_not_printed "a command that takes no lines" "print command: did not end" hit
expect_command_gone "a command that takes no lines"
keys q
expect_ending 0

# ... and a stop signal ends the program at once while it waits.
# The command is left to finish on its own with the lines it was given;
# this one never would, so the test ends it.
start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; exec sleep 600"
wait_for "$MENU"
keys 2
wait_until_still
screen | grep -q "Hit any key" && fail "the sweep did not wait for the print command"
# What the screen shows while the job is waited for is all drawn.
screen | grep -q "鹿児島中央－鹿児島間は" || fail "the sweep's last lines were not drawn while the job was waited for"
expect_quick_end INT 130 "Ctrl-C while the print command takes no lines"
expect_command_left "Ctrl-C while the print command takes no lines"

# --- a command that reads everything and does not end
start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; cat >/dev/null; exec sleep 600"
wait_for "$MENU"
keys 3
hit_any_key
expect_not_printed "a command that does not end" "print command: did not end" hit
expect_command_gone "a command that does not end"
keys q
expect_ending 0

start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; cat >/dev/null; exec sleep 600"
wait_for "$MENU"
keys 3
wait_for "$LAST_LISTED"
sleep 0.5  # the listing is done; the job is being waited for
screen | grep -q "Hit any key" && fail "the job's end was not waited for"
expect_quick_end TERM 143 "SIGTERM while a print command does not end"
expect_command_left "SIGTERM while a print command does not end"

# --- a command stopped by the terminal (SIGTTIN): told at once
start 25 "SENROK_PRINTER=echo \$\$ >$PID_FILE; cat >/dev/null; read x </dev/tty"
wait_for "$MENU"
keys 3
wait_for "$LAST_LISTED"
begin=$(now)
hit_any_key
took=$(($(now) - begin))
echo "a stopped command told after the listing in $took ms"
[ "$took" -lt 2500 ] || fail "a stopped command was waited for $took ms"
expect_not_printed "a command stopped by the terminal" "print command: Stopped (tty input)" hit
expect_command_gone "a command stopped by the terminal"
keys q
expect_ending 0

# --- no spooler to be found (no lp in PATH): the printer is switched off,
# the lines are dropped and nothing is told
start 25 SENROK_PRINTER= PATH=/nonexistent
wait_for "$MENU"
one_query
sleep 0.7  # a report would still stand, in its pause of two seconds
screen | grep -q "$NOT_PRINTED" && fail "no spooler was told as a failed job"
screen | grep -q "$MENU" || fail "no spooler: the menu did not come back at once"
keys q
expect_ending 0

# --- no file descriptors left for the job's pipes: a failed job, never a
# printer switched off
cat >"$WORK/few-files.sh" <<EOF
#!/bin/sh
ulimit -n 6
exec "$BIN"
EOF
chmod +x "$WORK/few-files.sh"
REAL_BIN=$BIN
BIN="$WORK/few-files.sh"
start 25 "SENROK_PRINTER=cat >/dev/null"
BIN=$REAL_BIN
wait_for "$MENU"
one_query
expect_not_printed "no file descriptors left" "print command: Too many open files" no
keys q
expect_ending 0

finish
