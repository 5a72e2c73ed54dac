# Shared by the terminal end-to-end scripts: a tmux server of our own, the
# real senrok started in a pane, and checks of the screen and of the
# terminal it leaves behind. Set BIN and SRC before calling start.
SKIP=77
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed (apt-get install tmux)"
  exit $SKIP
fi

WORK=$(mktemp -d /tmp/senrok-e2e-XXXXXX)
SOCKET="senrok-e2e-$$"
starts=0
T="tmux -L $SOCKET-$starts -f $WORK/tmux.conf"
printf 'set -g status off\nset -g default-terminal screen-256color\n' >"$WORK/tmux.conf"
cleanup() {
  $T kill-server 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  echo "---- screen:"
  screen
  echo "----"
  failures=$((failures + 1))
}

screen() { $T capture-pane -p -t e2e 2>/dev/null; }

# Waits up to 20 s for the screen to show a text.
wait_for() {
  i=0
  while [ $i -lt 200 ]; do
    if screen | grep -F -q -- "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "never showed: $1"
  exit 1  # what follows would only wait in vain
}

keys() { $T send-keys -t e2e "$@"; }

# Starts senrok in a fresh session of the given height, in $WORK; the pane
# shows a marker before and the exit status and terminal modes after.
# Further arguments NAME=VALUE set senrok's environment, over these:
# the sample network, short buzzer tones, a printer that appends to
# $WORK/printed, the typed-line history in $WORK/state and the readings
# kept in $WORK/cache.
start() {
  height=$1
  shift
  $T kill-server 2>/dev/null
  # A server of its own each time: a new session could otherwise reach the
  # old server while it is still going down.
  starts=$((starts + 1))
  T="tmux -L $SOCKET-$starts -f $WORK/tmux.conf"
  rm -f "$WORK/pid" "$WORK/ended"
  {
    echo "export LANG=C.UTF-8 LC_ALL= DAT='$SRC/examples' SENROK_TICK_US=1000 XDG_STATE_HOME='$WORK/state' XDG_CACHE_HOME='$WORK/cache'"
    echo "export SENROK_PRINTER='cat >> $WORK/printed'"
    for setting in "$@"; do echo "export ${setting%%=*}='${setting#*=}'"; done
  } >"$WORK/env"
  cat >"$WORK/run.sh" <<RUN
#!/bin/sh
trap : INT QUIT  # Ctrl-C and Ctrl-\ are for senrok; this shell reports after it
cd "$WORK"
clear
echo BEFORE-SENROK
sh -c '. "$WORK/env"; echo \$\$ > "$WORK/pid"; exec "$BIN"'
echo "EXIT=\$?"
echo "MODES=\$(stty -a | tr ' ;' '\n\n' | grep -x -e echo -e -echo -e icanon -e -icanon | tr '\n' ' ')"
touch "$WORK/ended"
sleep 600
RUN
  chmod +x "$WORK/run.sh"
  $T new-session -d -s e2e -x 80 -y "$height" "$WORK/run.sh"
}

senrok_pid() { cat "$WORK/pid"; }

# After senrok has ended: its exit status and a terminal that answers normally.
expect_ending() {
  status=$1
  i=0
  while [ ! -e "$WORK/ended" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  wait_for "EXIT=$status" || return
  screen | grep -q 'MODES=.*\becho\b' && ! screen | grep -q -- '-echo' || fail "echo is not on"
  screen | grep -q -- '-icanon' && fail "the terminal is left in cbreak mode"
  screen | grep -q BEFORE-SENROK || fail "the main screen did not come back"
  [ "$($T display -p -t e2e '#{cursor_flag} #{alternate_on}')" = "1 0" ] || fail "cursor hidden or alternate screen left on"
}

finish() {
  if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all terminal checks passed"
}
