#!/usr/bin/env python3
"""The benchmark peer: node and the @hebcal/core library, installed with
npm into a cache folder of its own the first time a bench script needs it.

  bench/peer.py          prints the folder, installing the library first
                         when it is missing

The folder is $OZEK_BENCH_PEER when set, else ozek-bench in
$XDG_CACHE_HOME (~/.cache when that is unset or empty). The version is
fixed, so every machine measures the same code.
"""
import json
import os
import re
import shutil
import subprocess
import sys

PACKAGE = "@hebcal/core@6.9.3"


def folder():
    chosen = os.environ.get("OZEK_BENCH_PEER")
    if chosen:
        return os.path.abspath(chosen)
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(cache, "ozek-bench")


def node():
    """The node program, or None when it is not installed."""
    return shutil.which("node")


def installed(where):
    return os.path.isfile(os.path.join(where, "node_modules", "@hebcal", "core", "package.json"))


def ensure():
    """Returns (folder, None) with the library installed there, or
    (None, why not)."""
    if node() is None:
        return None, "node is not installed"
    where = folder()
    if installed(where):
        return where, None
    npm = shutil.which("npm")
    if npm is None:
        return None, "npm is not installed, so @hebcal/core cannot be installed"
    os.makedirs(where, exist_ok=True)
    print(f"installing {PACKAGE} into {where}", file=sys.stderr)
    done = subprocess.run([npm, "install", "--prefix", where, "--no-audit", "--no-fund", PACKAGE],
                          stdout=sys.stderr, check=False)
    if done.returncode != 0 or not installed(where):
        return None, f"npm could not install {PACKAGE} into {where}"
    return where, None


BENCH_DIR = os.path.dirname(os.path.abspath(__file__))


def our_medians(bench, names, field):
    """The median `field` (real_time or cpu_time, in each benchmark's own
    unit) of each of the ozek_bench benchmarks named; ends the script on
    a wrong answer or a failed run."""
    done = subprocess.run([bench, f"--benchmark_filter=^({'|'.join(names)})$", "--benchmark_repetitions=5",
                           "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                          stdout=subprocess.PIPE, check=False, text=True)
    if done.returncode != 0:
        sys.exit(f"{bench} failed")
    found = {}
    for run in json.loads(done.stdout)["benchmarks"]:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run.get('error_message')}")
        if run.get("aggregate_name") == "median":
            found[run["run_name"]] = run[field]
    return found


def peer_medians(node_program, where, script_name):
    """The medians the peer script (a file of bench/) prints as lines
    "NAME  best B UNIT  median M UNIT"; ends the script on a wrong answer."""
    with open(os.path.join(BENCH_DIR, script_name), encoding="utf8") as script:
        done = subprocess.run([node_program, "--input-type=module", "-e", script.read()], cwd=where,
                              stdout=subprocess.PIPE, check=False, text=True)
    if done.returncode != 0:
        sys.exit("the peer gave a wrong answer")
    found = {}
    for line in done.stdout.splitlines():
        matched = re.match(r"(.+?)\s+best\s+([\d.]+) \w+\s+median\s+([\d.]+)", line)
        if matched:
            found[matched.group(1)] = float(matched.group(3))
    return found


def side_by_side(bench, names, field, script_name, rounds):
    """Ours and the peer's, taking turns `rounds` times so that both meet
    the same load: (best of our medians, best of the peer's medians), each
    a dict by name. Installs the peer first; ends the script without it."""
    where, why_not = ensure()
    if where is None:
        sys.exit(f"no peer: {why_not}")
    best_ours, best_peer = {}, {}
    for _ in range(rounds):
        for name, value in our_medians(bench, names, field).items():
            best_ours[name] = min(value, best_ours.get(name, value))
        for name, value in peer_medians(node(), where, script_name).items():
            best_peer[name] = min(value, best_peer.get(name, value))
    return best_ours, best_peer


def bench_program(build_dir):
    """build_dir's ozek_bench, or the script ends when it is not built."""
    bench = os.path.abspath(os.path.join(build_dir, "bench", "ozek_bench"))
    if not os.access(bench, os.X_OK):
        sys.exit(f"not built: {bench}")
    return bench


if __name__ == "__main__":
    found, why_not = ensure()
    if found is None:
        sys.exit(why_not)
    print(found)
