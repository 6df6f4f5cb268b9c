#!/usr/bin/env python3
"""The observance list beside its peers, in two measures:

1. One process: `ozek --list 2027` and `hebcal 2027` (Debian's hebcal),
   run RUNS times each in ten turns, their CPU time (user plus system, as
   the kernel counts it for finished children, the fork from this script
   included) the median turn's; and, where valgrind is installed, the
   instructions each runs in user space, which a busy machine does not
   change. The aim: ozek at most 1x hebcal's.
2. Every Gregorian year 1583-3239 in one process: the core's table
   (BM_ObservancesEveryYear of build/bench/ozek_bench) beside @hebcal/core's
   HebrewCalendar.calendar for the same years (bench/observances_peer.mjs,
   the peer installed on first use, bench/peer.py). The aim: at most 0.25x
   the peer's time.

  bench/time_observances.py [BUILD_DIR] [RUNS]

BUILD_DIR defaults to build, RUNS to 200. A measure whose tool is missing
is skipped with a word saying so.
"""
import json
import os
import re
import resource
import shutil
import subprocess
import sys

import peer as peer_install

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def process_cpu(command, runs):
    """CPU seconds a run of command, on average over runs runs."""
    before = children_cpu()
    for _ in range(runs):
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return (children_cpu() - before) / runs


def instructions(command):
    """User-space instructions of one run (callgrind), or None without valgrind."""
    if shutil.which("valgrind") is None:
        return None
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True, text=True)
    return int(re.search(r"Collected : (\d+)", done.stderr).group(1))


def one_process(build_dir, runs):
    ozek = [os.path.join(build_dir, "ozek"), "--list", "2027"]
    hebcal = shutil.which("hebcal")
    if hebcal is None:
        print("1. hebcal is not installed: the one-process measure is skipped")
        return
    # Ten turns each, so that both meet the same load; the median turn.
    turns = 10
    ours, theirs = [], []
    for _ in range(turns):
        ours.append(process_cpu(ozek, max(1, runs // turns)))
        theirs.append(process_cpu([hebcal, "2027"], max(1, runs // turns)))
    ours, theirs = sorted(ours)[turns // 2], sorted(theirs)[turns // 2]
    verdict = "within" if ours <= theirs else "OVER"
    print(f"1. CPU a process, median of {turns} turns of {runs // turns} runs (the fork included):"
          f"  ozek --list 2027 {ours * 1e3:5.2f} ms   hebcal 2027 {theirs * 1e3:5.2f} ms"
          f"   ozek / hebcal {ours / theirs:4.2f}x ({verdict} 1x)")
    ours_count, theirs_count = instructions(ozek), instructions([hebcal, "2027"])
    if ours_count is not None:
        print(f"   instructions in user space (callgrind): ozek {ours_count:,}   hebcal {theirs_count:,}"
              f"   ozek / hebcal {ours_count / theirs_count:4.2f}x")


def our_years(build_dir):
    bench = os.path.join(build_dir, "bench", "ozek_bench")
    done = subprocess.run([bench, "--benchmark_filter=^BM_ObservancesEveryYear$", "--benchmark_repetitions=5",
                           "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                          stdout=subprocess.PIPE, check=True, text=True)
    for run in json.loads(done.stdout)["benchmarks"]:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run.get('error_message')}")
        if run.get("aggregate_name") == "median":
            return run["real_time"]
    sys.exit("no median from ozek_bench")


def peer_years():
    peer_dir, why_not = peer_install.ensure()
    if peer_dir is None:
        return None, why_not
    with open(os.path.join(BENCH_DIR, "observances_peer.mjs"), encoding="utf8") as script:
        done = subprocess.run([peer_install.node(), "--input-type=module", "-e", script.read()], cwd=peer_dir,
                              stdout=subprocess.PIPE, check=False, text=True)
    if done.returncode != 0:
        sys.exit("the peer gave a wrong answer")
    matched = re.search(r"median\s+([\d.]+) ms", done.stdout)
    return float(matched.group(1)), None


def every_year(build_dir):
    ours = our_years(build_dir)
    theirs, why_not = peer_years()
    if theirs is None:
        print(f"2. ours {ours:.2f} ms for every year 1583-3239; no peer: {why_not}")
        return
    verdict = "within" if ours <= 0.25 * theirs else "OVER"
    print(f"2. every year 1583-3239, one process:  core {ours:8.2f} ms   @hebcal/core {theirs:8.2f} ms"
          f"   core / peer {ours / theirs:6.3f}x ({verdict} 0.25x)")


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    one_process(build_dir, runs)
    every_year(build_dir)


if __name__ == "__main__":
    main()
