#!/usr/bin/env python3
"""Measures the engine's core (build/bench/ozek_bench) side by side with
the @hebcal/core library (bench/hebcal_core_peer.mjs) in one run, on the
same measures: Tishri 1 of 7000; Tishri 1 as a day number over years in
the peer's cache (5344-6999) and outside it (7000-8999); 29 September
2000 and a spread of random dates to their Jewish dates; and every day
from 1583 to 3239 there and back.

  bench/time_core_peer.py [BUILD_DIR] [ROUNDS]

BUILD_DIR defaults to build. The peer is installed on first use into a
cache folder (bench/peer.py says where). The two take turns ROUNDS times (default 3) so that both meet the
same load; the figure of each is the best of its medians. Both check their
answers: a wrong one ends the script with an error.
"""
import sys

import peer as peer_install

# Ours and the peer's name of each measure, and its unit.
MEASURES = [
    ("Tishri 1 of 7000", "BM_CoreNewYear7000", "peer: Tishri 1 of 7000", "ns"),
    ("Tishri 1 day numbers, 5344-6999 (in the peer's cache)", "BM_CoreNewYearDaysInsideThePeersCache",
     "peer: Tishri 1 days, years in its cache", "ns"),
    ("Tishri 1 day numbers, 7000-8999 (outside it)", "BM_CoreNewYearDaysOutsideThePeersCache",
     "peer: Tishri 1 days, years outside it", "ns"),
    ("random dates 1583-3239 to Jewish dates", "BM_CoreGregorianToJewishRandomDates",
     "peer: random dates to Hebrew dates", "ns"),
    ("29 Sep 2000 to its Jewish date", "BM_CoreGregorianToJewish",
     "peer: 29 Sep 2000 to its Hebrew date", "ns"),
    ("every day 1583-3239 there and back", "BM_CoreWholeRangeRoundTrip",
     "peer: every day 1583-3239 there and back", "ms"),
]


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    bench = peer_install.bench_program(build_dir)
    best_ours, best_peer = peer_install.side_by_side(bench, [m[1] for m in MEASURES], "real_time",
                                                     "hebcal_core_peer.mjs", rounds)

    print(f"Best of {rounds} medians, side by side:")
    for title, our_name, peer_name, unit in MEASURES:
        a, b = best_ours[our_name], best_peer[peer_name]
        print(f"  {title:<54} core {a:8.1f} {unit}   peer {b:8.1f} {unit}   peer / core {b / a:5.1f}")


if __name__ == "__main__":
    main()
