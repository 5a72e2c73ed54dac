#!/usr/bin/env python3
"""The interactive program in tmux at 80x25, timed from the outside.

  terminal_bench.py BIN DATDIR sweep
      the sweep of the major cities (menu key 2) until "Hit any key":
      seconds from the key to the last byte drawn, and the bytes sent to
      the terminal
  terminal_bench.py BIN DATDIR query DEPARTURE ARRIVAL
      direct input (menu key 1): seconds from the Enter after the arrival
      to the last byte drawn, and the bytes sent; also the time a typed
      character takes to come back as its echo, the cost of the key's
      delivery that is not the program's

Keys go in and output comes out through one tmux control-mode client, so
every output chunk is timed as it arrives. Prints one JSON object.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

QUIET_SECONDS = 0.3


class Pane:
    def __init__(self, binary, dat):
        self.socket = "senrok-bench-%d" % os.getpid()
        self.conf = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
        self.conf.write("set -g status off\nset -g default-terminal screen-256color\n")
        self.conf.close()
        env = "env LANG=C.UTF-8 LC_ALL= DAT='%s' SENROK_TICK_US=0 SENROK_PRINTER='cat >/dev/null'" % dat
        self.tmux(["new-session", "-d", "-s", "b", "-x", "80", "-y", "25",
                   "%s '%s'; sleep 600" % (env, binary)])
        # The control client below must not resize the window.
        self.tmux(["set", "-g", "window-size", "manual"])
        self.chunks = []  # (monotonic seconds, bytes)
        self.lock = threading.Lock()
        self.control = subprocess.Popen(self.base() + ["-C", "attach", "-t", "b"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        threading.Thread(target=self.read, daemon=True).start()

    def base(self):
        return ["tmux", "-L", self.socket, "-f", self.conf.name]

    def tmux(self, args):
        return subprocess.run(self.base() + args, check=True, capture_output=True, text=True).stdout

    def read(self):
        for line in self.control.stdout:
            now = time.monotonic()
            if line.startswith(b"%output "):
                data = line.rstrip(b"\n").split(b" ", 2)[2]
                # Control mode writes bytes below 32 and the backslash as \ooo.
                n = len(data) - 3 * len(re.findall(rb"\\[0-7]{3}", data))
                with self.lock:
                    self.chunks.append((now, n))

    def send(self, *keys):
        """Sends keys through the control client; returns the time sent."""
        command = "send-keys -t b " + " ".join(keys) + "\n"
        t = time.monotonic()
        self.control.stdin.write(command.encode())
        self.control.stdin.flush()
        return t

    def screen(self):
        return self.tmux(["capture-pane", "-p", "-t", "b"])

    def wait_for(self, text, limit=120):
        end = time.monotonic() + limit
        while text not in self.screen():
            if time.monotonic() > end:
                raise SystemExit("never showed: " + text + "\n" + self.screen())
            time.sleep(0.02)

    def settle(self, after=None):
        """Waits until nothing has come for a while (and, given a time,
        something has come since then)."""
        start = time.monotonic()
        while True:
            with self.lock:
                last = self.chunks[-1][0] if self.chunks else 0
            waited = after is None or last >= after or time.monotonic() - start > 10
            if waited and time.monotonic() - last > QUIET_SECONDS:
                return
            time.sleep(0.05)

    def since(self, t):
        with self.lock:
            after = [c for c in self.chunks if c[0] >= t]
        return (after[-1][0] - t if after else 0.0), sum(n for _, n in after)

    def close(self):
        subprocess.run(self.base() + ["kill-server"], capture_output=True)
        os.unlink(self.conf.name)


def main():
    binary, dat, mode = sys.argv[1], sys.argv[2], sys.argv[3]
    pane = Pane(binary, dat)
    try:
        pane.wait_for("[Q]:Quit")
        size = pane.tmux(["display", "-p", "-t", "b", "#{window_width}x#{window_height}"]).strip()
        if size != "80x25":
            raise SystemExit("the pane is " + size)
        pane.settle()
        if mode == "sweep":
            t = pane.send("2")
            pane.wait_for("Hit any key")
            pane.settle(t)
            seconds, sent = pane.since(t)
            result = {"seconds": seconds, "bytes": sent}
        else:
            departure, arrival = sys.argv[4], sys.argv[5]
            pane.send("1")
            pane.wait_for("駅１")
            pane.settle()
            t = pane.send("-l", departure[0])
            pane.settle(t)
            echo, _ = pane.since(t)
            pane.send("-l", departure[1:])
            pane.send("Enter")
            pane.wait_for("駅２")
            pane.send("-l", arrival)
            pane.settle()
            t = pane.send("Enter")
            pane.settle(t)
            seconds, sent = pane.since(t)
            result = {"seconds": seconds, "bytes": sent, "echo_seconds": echo}
        print(json.dumps(result))
    finally:
        pane.close()


if __name__ == "__main__":
    main()
