#!/usr/bin/env python3
"""Runs a command and prints its wall time and CPU time (user + system) in seconds, to the
microsecond, and its peak resident memory in KiB: "wall cpu rss_kib". /usr/bin/time counts in
steps of 10 ms, too coarse for runs of a tenth of a second.

Usage: timed.py OUTFILE COMMAND [ARG...]   (the command's output goes to /dev/null)
"""
import os
import resource
import subprocess
import sys
import time


def main():
    out, command = sys.argv[1], sys.argv[2:]
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        process = subprocess.Popen(command, stdout=null)
        _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    with open(out, "w") as f:
        f.write("%.6f %.6f %d\n" % (wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss))
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    sys.exit(main())
