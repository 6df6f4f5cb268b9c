#!/usr/bin/env python3
"""The processor time of programs run on an 80x25 pseudo-terminal, side
by side: each run gets its keys as terminal input, its output is read
and dropped as a terminal would show it, and its user + system time
comes from the kernel's accounting of the ended child (wait4), in
microseconds, so a run of a few milliseconds is still told apart.

  bench/pty_cpu.py ROUNDS KEYS COMMAND... [-- KEYS COMMAND...]...

KEYS is written to the terminal as it stands, with \\r for Enter (an empty
one for a program that reads nothing). The commands take turns ROUNDS
times, so that all meet the same load; each prints its median and best,
and each after the first also its median over the first's.
"""
import fcntl
import os
import pty
import select
import statistics
import struct
import sys
import termios


def run_once(command, keys):
    """Runs command on a fresh pseudo-terminal; returns its cpu seconds."""
    pid, master = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    pending = keys.encode("latin-1")
    while True:
        ready, writable, _ = select.select([master], [master] if pending else [], [], 10)
        if not ready and not writable:
            os.kill(pid, 9)
            sys.exit(f"{' '.join(command)}: no output for 10 s")
        if writable:
            sent = os.write(master, pending)
            pending = pending[sent:]
        if ready:
            try:
                if not os.read(master, 65536):
                    break
            except OSError:  # EIO: the terminal's last reader has gone
                break
    _, status, usage = os.wait4(pid, 0)
    os.close(master)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{' '.join(command)}: ended with status {status}")
    return usage.ru_utime + usage.ru_stime


def parse(args):
    """ROUNDS, then the runs: a list of (keys, command)."""
    rounds = int(args[0])
    runs, current = [], []
    for word in args[1:] + ["--"]:
        if word == "--":
            if len(current) < 2:
                sys.exit(__doc__)
            runs.append((current[0].replace("\\r", "\r"), current[1:]))
            current = []
        else:
            current.append(word)
    return rounds, runs


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    rounds, runs = parse(sys.argv[1:])
    times = [[] for _ in runs]
    for _ in range(rounds):
        for index, (keys, command) in enumerate(runs):
            times[index].append(run_once(command, keys))
    first = statistics.median(times[0])
    for index, (_, command) in enumerate(runs):
        median = statistics.median(times[index])
        line = (f"  {' '.join(command):<44} median {median * 1000:6.2f} ms"
                f"   best {min(times[index]) * 1000:6.2f} ms")
        if index > 0:
            line += f"   {os.path.basename(runs[0][1][0])} / this {first / median:.2f}"
        print(line)


if __name__ == "__main__":
    main()
