#!/usr/bin/env python3
"""Times 10,000 dates through one "civheb -" against one node process that
converts the same dates with the @hebcal/core library (a peer for bulk
work), and checks that both give the same Jewish dates.

  bench/time_batch.py [BUILD_DIR] [PEER_DIR] [ROUNDS]

BUILD_DIR defaults to build; PEER_DIR, the folder in which @hebcal/core is
installed, to /tmp/hebcal-peer:

  mkdir -p /tmp/hebcal-peer && cd /tmp/hebcal-peer && npm install @hebcal/core

The peer is skipped when node or the library is missing. The figure is the
whole-process cpu time (user + system, from the kernel's accounting of the
ended child, so process start, reading and writing are all counted), of
ROUNDS runs each (default 9), the two programs taking turns so that both
meet the same load. The dates are spread over the whole supported range,
1583 to 3239, from a fixed seed, so every run converts the same ones.
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

DATES = 10_000
BENCH_DIR = os.path.dirname(os.path.abspath(__file__))


def month_length(year, month):
    if month == 2:
        leap = year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)
        return 29 if leap else 28
    return 30 if month in (4, 6, 9, 11) else 31


def sample_dates():
    """Park-Miller numbers from a fixed seed: year, month, then day."""
    state = 20240315
    def draw(n):
        nonlocal state
        state = state * 16807 % 2147483647
        return state % n
    dates = []
    for _ in range(DATES):
        year = 1583 + draw(3239 - 1583 + 1)
        month = 1 + draw(12)
        day = 1 + draw(month_length(year, month))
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


def peer_command(peer_dir, dates_path):
    node = shutil.which("node")
    if node is None:
        return None, "node is not installed"
    if not os.path.isdir(os.path.join(peer_dir, "node_modules", "@hebcal", "core")):
        return None, f"@hebcal/core is not installed in {peer_dir}"
    with open(os.path.join(BENCH_DIR, "hebcal_peer.mjs"), encoding="utf8") as script:
        return [node, "--input-type=module", "-e", script.read(), dates_path], None


def describe(name, times):
    return (f"  {name:<28} median {statistics.median(times) * 1000:7.1f} ms"
            f"   best {min(times) * 1000:7.1f} ms")


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    peer_dir = sys.argv[2] if len(sys.argv) > 2 else "/tmp/hebcal-peer"
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    civheb = os.path.abspath(os.path.join(build_dir, "civheb"))
    if not os.access(civheb, os.X_OK):
        sys.exit(f"not built: {civheb}")

    with tempfile.TemporaryDirectory() as work:
        dates_path = os.path.join(work, "dates.txt")
        with open(dates_path, "w", encoding="ascii") as out:
            out.write("\n".join(sample_dates()) + "\n")
        empty = os.path.join(work, "empty")
        open(empty, "w").close()

        peer, why_not = peer_command(peer_dir, dates_path)
        commands = {"civheb - (10,000 dates)": ([civheb, "-"], dates_path, None),
                    "/bin/true": (["/bin/true"], empty, None)}
        if peer:
            commands["node + @hebcal/core"] = (peer, empty, peer_dir)
        else:
            print(f"peer skipped: {why_not}")

        outputs, times = {}, {name: [] for name in commands}
        for _ in range(rounds):
            for name, (command, stdin_path, cwd) in commands.items():
                outputs[name], cpu = run(command, stdin_path, cwd)
                times[name].append(cpu)

        print(f"Whole-process cpu (user + system), {rounds} runs each:")
        for name in commands:
            print(describe(name, times[name]))
        if peer:
            ours, theirs = outputs["civheb - (10,000 dates)"], outputs["node + @hebcal/core"]
            agree = ours == theirs
            print(f"  the two give the same {DATES} Jewish dates: {'yes' if agree else 'NO'}")
            ratio = statistics.median(times["civheb - (10,000 dates)"]) / statistics.median(
                times["node + @hebcal/core"])
            print(f"  civheb / peer (medians): {ratio:.3f}")


if __name__ == "__main__":
    main()
