"""Runs hx on the command files of two end-to-end cases, each in a fresh
directory of its own, and checks that the first takes no more processor
time than FACTOR times the second's, and SLACK seconds more:

    twintime.py HX CASEDIR TWINDIR [--factor F] [--slack S]

A region that differs from its twin by a few outline points (a disc with
two of them pulled in to narrow spikes, and the same disc without them)
must mesh or be refused in about the twin's time, whatever the machine and
its load: both are timed in the same test, one after the other, by the
processor time of each run alone (resource.getrusage of the children).
SLACK (default 2) is four times as many in the sanitizer build
(HX_SANITIZED=1), where the runs are bounded as cpubound.py bounds them.
Each run must end on its own, with NORMAL or ERROR TERMINATION; what each
writes is judged by its case's own test. Ends with status 1, saying both
times, where the first takes longer.
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402

CPU = 120  # the bound of each run, four times as many in the sanitizer build


def children():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def timed(hx, case):
    """The processor time of hx's run of the case's command file, or why the
    run did not end on its own."""
    with tempfile.TemporaryDirectory() as d:
        shutil.copy(os.path.join(case, "case.hx"), d)
        before = children()
        try:
            p = cpubound.run([hx, "-nogui", "i=case.hx"], cpu=CPU, cwd=d, capture_output=True, text=True,
                             errors="replace")
        except subprocess.TimeoutExpired as e:
            return None, cpubound.stopped(e)
        spent = children() - before
        why = cpubound.stopped(p)
        if why is not None:
            return None, why
        if "NORMAL TERMINATION" not in p.stdout and "ERROR TERMINATION" not in p.stdout:
            return None, "no termination said (status %d)" % p.returncode
        return spent, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("hx")
    ap.add_argument("case")
    ap.add_argument("twin")
    ap.add_argument("--factor", type=float, default=3.0)
    ap.add_argument("--slack", type=float, default=2.0)
    a = ap.parse_args()
    a.hx = os.path.abspath(a.hx)
    twin, why = timed(a.hx, a.twin)
    if twin is None:
        print("twintime: the twin %s: %s" % (os.path.basename(a.twin), why))
        return 1
    case, why = timed(a.hx, a.case)
    if case is None:
        print("twintime: %s: %s" % (os.path.basename(a.case), why))
        return 1
    bound = a.factor * twin + cpubound.seconds(a.slack)
    verdict = "within" if case <= bound else "beyond"
    print("twintime: %s %.2f s of processor time, its twin %s %.2f s: %s %.2f s (%g times and %g s)" %
          (os.path.basename(a.case), case, os.path.basename(a.twin), twin, verdict, bound, a.factor,
           cpubound.seconds(a.slack)))
    return 0 if case <= bound else 1


if __name__ == "__main__":
    sys.exit(main())
