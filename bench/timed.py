#!/usr/bin/env python3
"""Runs a command for the benchmarks and prints its wall time in seconds and
its peak resident memory in MB (the largest of the command's processes, as
the kernel reports it to wait4), its output going to a file.

  timed.py OUTFILE COMMAND [ARGUMENTS ...]

Prints "SECONDS MEGABYTES STATUS"."""
import os
import sys
import time


def main():
    out, cmd = sys.argv[1], sys.argv[2:]
    with open(out, "wb") as f:
        t0 = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            os.dup2(f.fileno(), 1)
            os.dup2(f.fileno(), 2)
            try:
                os.execvp(cmd[0], cmd)
            finally:
                os._exit(127)
        _, status, usage = os.wait4(pid, 0)
        t1 = time.perf_counter()
    code = os.waitstatus_to_exitcode(status)
    # ru_maxrss is in kilobytes on Linux.
    print("%.3f %.1f %d" % (t1 - t0, usage.ru_maxrss / 1024.0, code))


main()
