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
import sys

import peer as peer_install

MEASURES = [
    ("a year of day times", "BM_DayTimesYear", "peer: a year of day times"),
    ("the same on the clock, as ISO text", "BM_DayTimesYearOnTheClock", "peer: a year of day times on the clock"),
]
MOST = 0.25  # of the peer's processor time


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    bench = peer_install.bench_program(build_dir)
    best_ours, best_peer = peer_install.side_by_side(bench, [m[1] for m in MEASURES], "cpu_time",
                                                     "hebcal_zmanim_peer.mjs", rounds)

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
