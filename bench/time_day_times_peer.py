#!/usr/bin/env python3
"""Measures a whole year of the day's times at one place
(build/bench/ozek_bench, BM_DayTimes*) side by side with @hebcal/core's
Zmanim computing the same (bench/hebcal_zmanim_peer.mjs), in processor
time: the thirteen times of each day of 2027 at New York as moments, and
the same as ISO date-times on the zone's clock.

  bench/time_day_times_peer.py [BUILD_DIR] [ROUNDS]

BUILD_DIR defaults to build. The peer is installed on first use into a
cache folder (bench/peer.py says where). The two take turns ROUNDS times
(default 3); the figure of each is the best of its medians. The script
ends with status 1 when ours takes more than a quarter of the peer's
time, or when either gives a wrong answer.
"""
import json
import os
import re
import subprocess
import sys

import peer as peer_install

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))
MEASURES = [
    ("a year of day times", "BM_DayTimesYear", "peer: a year of day times"),
    ("the same on the clock, as ISO text", "BM_DayTimesYearOnTheClock", "peer: a year of day times on the clock"),
]
MOST = 0.25  # of the peer's processor time


def ours(bench):
    """Median processor milliseconds of each benchmark."""
    names = "|".join(m[1] for m in MEASURES)
    done = subprocess.run([bench, f"--benchmark_filter=^({names})$", "--benchmark_repetitions=5",
                           "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                          stdout=subprocess.PIPE, check=False, text=True)
    if done.returncode != 0:
        sys.exit(f"{bench} failed")
    found = {}
    for run in json.loads(done.stdout)["benchmarks"]:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run.get('error_message')}")
        if run.get("aggregate_name") == "median":
            found[run["run_name"]] = run["cpu_time"]
    return found


def peer(node, peer_dir):
    with open(os.path.join(BENCH_DIR, "hebcal_zmanim_peer.mjs"), encoding="utf8") as script:
        done = subprocess.run([node, "--input-type=module", "-e", script.read()], cwd=peer_dir,
                              stdout=subprocess.PIPE, check=False, text=True)
    if done.returncode != 0:
        sys.exit("the peer gave a wrong answer")
    found = {}
    for line in done.stdout.splitlines():
        matched = re.match(r"(.+?)\s+best\s+([\d.]+) ms\s+median\s+([\d.]+) ms", line)
        if matched:
            found[matched.group(1)] = float(matched.group(3))
    return found


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    bench = os.path.abspath(os.path.join(build_dir, "bench", "ozek_bench"))
    if not os.access(bench, os.X_OK):
        sys.exit(f"not built: {bench}")
    peer_dir, why_not = peer_install.ensure()
    if peer_dir is None:
        sys.exit(f"no peer: {why_not}")
    node = peer_install.node()

    best_ours, best_peer = {}, {}
    for _ in range(rounds):
        for name, value in ours(bench).items():
            best_ours[name] = min(value, best_ours.get(name, value))
        for name, value in peer(node, peer_dir).items():
            best_peer[name] = min(value, best_peer.get(name, value))

    print(f"Processor time, best of {rounds} medians, side by side:")
    too_slow = False
    for title, our_name, peer_name in MEASURES:
        a, b = best_ours[our_name], best_peer[peer_name]
        print(f"  {title:<36} ozek {a:7.2f} ms   peer {b:7.2f} ms   ozek / peer {a / b:5.2f}")
        too_slow = too_slow or a > MOST * b
    if too_slow:
        sys.exit(f"more than {MOST} of the peer's time")


if __name__ == "__main__":
    main()
