#!/usr/bin/python3
"""Checks that refused transitions leave their parts whole: the deck a run
wrote is the deck of the same commands without the "trbb" lines of the
refused interfaces.

  sameaswithout.py HX COMMANDS DECK --refused N [N ...]

Run in the directory of the run (run-case --check). The commands less every
"trbb" line whose interface number (its seventh number) is one of N go to a
directory of their own, HX runs them there, and its DECK must equal this
run's DECK line for line, the banners (day, time, user, host) blanked by the
cases' banner mask first.
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

BANNERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cases", "banners.sed")


def masked(path):
    return cpubound.run(["sed", "-f", BANNERS, path], check=True, capture_output=True, text=True).stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("hx")
    ap.add_argument("commands")
    ap.add_argument("deck")
    ap.add_argument("--refused", type=int, nargs="+", required=True)
    a = ap.parse_args()
    kept, dropped = [], 0
    with open(a.commands) as f:
        for line in f:
            words = re.split(r"[\s;]+", line.strip())
            if words and words[0] == "trbb" and len(words) > 7 and words[7].isdigit() and \
                    int(words[7]) in a.refused:
                dropped += 1
                continue
            kept.append(line)
    if dropped != len(a.refused):
        print(f"{dropped} trbb lines of the interfaces {a.refused} found, not {len(a.refused)}")
        return 1
    os.makedirs("without", exist_ok=True)
    with open(os.path.join("without", "case.hx"), "w") as f:
        f.writelines(kept)
    run = cpubound.run([os.path.abspath(a.hx), "-nogui", "i=case.hx"], cwd="without", capture_output=True,
                       text=True, stdin=subprocess.DEVNULL)
    if run.returncode != 0:
        print(f"the run without the refused interfaces ended with status {run.returncode}")
        return 1
    mine, theirs = masked(a.deck), masked(os.path.join("without", a.deck))
    if mine != theirs:
        a_lines, b_lines = mine.split("\n"), theirs.split("\n")
        for n, (x, y) in enumerate(zip(a_lines, b_lines)):
            if x != y:
                print(f"{a.deck} line {n + 1}: {x!r} with the refused interfaces, {y!r} without")
                break
        else:
            print(f"{a.deck}: {len(a_lines)} lines with the refused interfaces, {len(b_lines)} without")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
