#!/bin/sh
# What senrok sends to the terminal while output streams: the sweep of the
# major cities in tmux with no wait between tones. The screen is drawn in
# frames, so far fewer bytes reach the terminal than the results hold; no
# cell is ever painted black on the dark blue screen; and the screen the
# sweep ends on shows the last lines of the results.
# usage: terminal_frames_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

DAT="$SRC/examples" "$BIN" --sweep >"$WORK/sweep.utf8"

start 25 SENROK_TICK_US=0
wait_for "どれにしますか？"
$T pipe-pane -o -t e2e "cat > $WORK/sent"
keys 2
wait_for "Hit any key"
sleep 0.5
$T pipe-pane -t e2e  # ends the copy

sent=$(stat -c %s "$WORK/sent")
results=$(stat -c %s "$WORK/sweep.utf8")
[ "$sent" -le $((results / 3)) ] ||
  fail "$sent bytes sent to the terminal for $results bytes of results: not drawn in frames"

# Black backgrounds in every colour depth the terminal may be given.
esc=$(printf '\033')
if grep -a -q -e "$esc\[40m" -e "$esc\[48;5;16m" -e "$esc\[48;5;0m" "$WORK/sent"; then
  fail "a background of black was sent while the screen is dark blue"
fi

# The rows above "Hit any key" are the last lines of the results.
screen | sed '/^Hit any key/,$d' | grep -v '^$' | tail -n 6 >"$WORK/shown"
grep -v '^$' "$WORK/sweep.utf8" | tail -n 6 >"$WORK/expected"
cmp -s "$WORK/shown" "$WORK/expected" || fail "the last screen is not the end of the results"

keys x
wait_for "どれにしますか？"
keys q
expect_ending 0
finish
