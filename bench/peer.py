#!/usr/bin/env python3
"""The benchmark peer: node and the @hebcal/core library, installed with
npm into a cache folder of its own the first time a bench script needs it.

  bench/peer.py          prints the folder, installing the library first
                         when it is missing

The folder is $OZEK_BENCH_PEER when set, else ozek-bench in
$XDG_CACHE_HOME (~/.cache when that is unset or empty). The version is
fixed, so every machine measures the same code.
"""
import os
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


if __name__ == "__main__":
    found, why_not = ensure()
    if found is None:
        sys.exit(why_not)
    print(found)
