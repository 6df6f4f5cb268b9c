#!/usr/bin/env python3
"""Times 1,000,000 dates through one "civheb -" and 1,000,000 through one
"hebciv -", each against one node process that converts the same dates
with the @hebcal/core library (a peer for bulk work), and checks that both
give the same answers.

  bench/time_batch.py [BUILD_DIR] [ROUNDS]

BUILD_DIR defaults to build. The peer is installed on first use into a
cache folder (bench/peer.py says where); it is skipped when node or npm
is missing. The figure is the
whole-process cpu time (user + system, from the kernel's accounting of the
ended child, so process start, reading and writing are all counted), of
ROUNDS runs each (default 5), the programs taking turns so that all meet
the same load. The dates are spread over the whole supported range, from a
fixed seed, so every run converts the same ones: Gregorian dates of 1583
to 3239, and Jewish dates of 5344 to 7000, days 1 to 29 of any month of
the year (Adar II only in a leap year), which every month has.
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile

import peer as peer_install

DATES = 1_000_000
BENCH_DIR = os.path.dirname(os.path.abspath(__file__))


def month_length(year, month):
    if month == 2:
        leap = year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)
        return 29 if leap else 28
    return 30 if month in (4, 6, 9, 11) else 31


def park_miller(seed):
    """Numbers from a fixed seed; draw(n) is one in 0..n-1."""
    state = seed
    def draw(n):
        nonlocal state
        state = state * 16807 % 2147483647
        return state % n
    return draw


def gregorian_dates():
    """Year, month, then day, as civheb reads them: month/day/year."""
    draw = park_miller(20240315)
    dates = []
    for _ in range(DATES):
        year = 1583 + draw(3239 - 1583 + 1)
        month = 1 + draw(12)
        day = 1 + draw(month_length(year, month))
        dates.append(f"{month}/{day}/{year}")
    return dates


def jewish_dates():
    """Year, month, then day, as hebciv reads them: month/day/year."""
    draw = park_miller(57480715)
    dates = []
    for _ in range(DATES):
        year = 5344 + draw(7000 - 5344 + 1)
        leap = (7 * year + 1) % 19 < 7
        month = 1 + draw(13 if leap else 12)
        day = 1 + draw(29)
        dates.append(f"{month}/{day}/{year}")
    return dates


def run(command, stdin_path, cwd=None):
    """Runs command once; returns (its output, its user + system seconds)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(stdin_path, "rb") as stdin:
        done = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, cwd=cwd, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return done.stdout, cpu


def peer_command(dates_path, direction):
    with open(os.path.join(BENCH_DIR, "hebcal_peer.mjs"), encoding="utf8") as script:
        return [peer_install.node(), "--input-type=module", "-e", script.read(), dates_path] + direction


def describe(name, times):
    return (f"  {name:<36} median {statistics.median(times) * 1000:7.1f} ms"
            f"   best {min(times) * 1000:7.1f} ms")


def write_lines(path, lines):
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    programs = {name: os.path.abspath(os.path.join(build_dir, name)) for name in ("civheb", "hebciv")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")

    with tempfile.TemporaryDirectory() as work:
        samples = {"civheb": (gregorian_dates(), []), "hebciv": (jewish_dates(), ["to-gregorian"])}
        empty = os.path.join(work, "empty")
        open(empty, "w").close()
        # Each pair: ours on the dates from standard input, and the peer.
        commands, pairs = {"/bin/true": (["/bin/true"], empty, None)}, []
        peer_dir, why_not = peer_install.ensure()
        for name, (dates, direction) in samples.items():
            dates_path = os.path.join(work, f"{name}.txt")
            write_lines(dates_path, dates)
            ours = f"{name} - ({DATES:,} dates)"
            commands[ours] = ([programs[name], "-"], dates_path, None)
            if peer_dir:
                theirs = f"node + @hebcal/core ({name})"
                commands[theirs] = (peer_command(dates_path, direction), empty, peer_dir)
                pairs.append((ours, theirs))
        if why_not:
            print(f"peer skipped: {why_not}")

        outputs, times = {}, {name: [] for name in commands}
        for _ in range(rounds):
            for name, (command, stdin_path, cwd) in commands.items():
                outputs[name], cpu = run(command, stdin_path, cwd)
                times[name].append(cpu)

        print(f"Whole-process cpu (user + system), {rounds} runs each:")
        for name in commands:
            print(describe(name, times[name]))
        wrong = False
        for ours, theirs in pairs:
            agree = outputs[ours] == outputs[theirs]
            wrong = wrong or not agree
            ratio = statistics.median(times[ours]) / statistics.median(times[theirs])
            print(f"  {ours}: the same {DATES:,} answers as the peer: {'yes' if agree else 'NO'};"
                  f" ours / peer (medians) {ratio:.3f}")
        if wrong:
            sys.exit("the answers differ")


if __name__ == "__main__":
    main()
