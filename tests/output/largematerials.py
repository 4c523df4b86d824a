#!/usr/bin/python3
"""Checks that no deck is sized by the number of a material: a region's
material may be any integer up to the largest.

  largematerials.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer, "lsdyna keyword", "stl 3")
and each model of a small table (a quadrilateral region alone, and beside a
block of material 1), the region of material 2147483647 and of
9223372036854775807 is written under a bound of processor time and of
memory (an address-space bound; in the sanitizer build, HX_SANITIZED=1,
whose shadow maps pass any such bound, the sanitizer's own bounds of a
single allocation and of the resident size). Each run must end within them
either with NORMAL TERMINATION, its files read back by their independent
readers (tests/fuzz/readback), or refused: an " error - " line naming the
cause, ERROR TERMINATION and no file written. No run may say it ran out of
memory, end in an internal error or a signal, or report a sanitizer fault.
"""
import concurrent.futures
import os
import resource
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs  # noqa: E402

READBACK = os.path.join(HERE, "..", "fuzz", "readback")
SANITIZED = os.environ.get("HX_SANITIZED") == "1"
# A run of either model takes a few hundredths of a second and some 40 MB:
# the bounds leave room for the sanitizer build on a busy machine, far
# below what a table by the highest material number takes.
CPU = 60 if SANITIZED else 20
MEGABYTES = 3000
MATERIALS = ("2147483647", "9223372036854775807")
REGION = "sd 1 plan 0 0 2 0 0 1\naquad 1 {mat} 0 0 1 1 4\n0\n0 0 2\n1 0 2\n1 1 2\n0 1 2\n"
BLOCK = "block 1 2;1 2;1 2;0 1;0 1;0 1\nendpart\n"
MODELS = {"region": REGION, "block and region": BLOCK + REGION}


def fail(msg):
    print("largematerials: " + msg)
    sys.exit(1)


def bounded():
    resource.setrlimit(resource.RLIMIT_CPU, (CPU, CPU))
    if not SANITIZED:
        resource.setrlimit(resource.RLIMIT_AS, (MEGABYTES << 20, MEGABYTES << 20))


def env():
    e = dict(os.environ)
    if SANITIZED:
        bounds = "max_allocation_size_mb=%d:hard_rss_limit_mb=%d" % (MEGABYTES, MEGABYTES)
        e["ASAN_OPTIONS"] = (e["ASAN_OPTIONS"] + ":" if e.get("ASAN_OPTIONS") else "") + bounds
    return e


def run(hx, word, model, mat):
    """The faults of one run, each a line."""
    name = "%s, %s of material %s" % (word, model, mat)
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(word + "\n" + MODELS[model].format(mat=mat) + "merge\nwrite\nend\n")
        try:
            p = subprocess.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, errors="replace", timeout=10 * CPU, preexec_fn=bounded, env=env())
        except subprocess.TimeoutExpired:
            return ["%s: no end in %d s" % (name, 10 * CPU)]
        out = p.stdout
        last = " / ".join(l.strip() for l in out.splitlines() if l.strip())[-300:]
        if p.returncode < 0:
            return ["%s: ended by signal %d: %s" % (name, -p.returncode, last)]
        if "Sanitizer" in p.stderr or "runtime error" in p.stderr:
            return ["%s: %s" % (name, p.stderr.strip()[:300])]
        if "Out of memory" in out or "Internal Error" in out:
            return ["%s: %s" % (name, last)]
        files = sorted(n for n in os.listdir(d) if n not in ("case.hx", "hxhist") and not n.startswith("hsave"))
        if "NORMAL TERMINATION" in out:
            if not files:
                return []
            r = cpubound.run(["/usr/bin/python3", READBACK, "--hx", hx, d] + files, capture_output=True, text=True,
                             errors="replace", cpu=300)
            return [] if r.returncode == 0 else ["%s: read back: %s" % (name, r.stdout.strip()[:300])]
        if " error - " not in out or "ERROR TERMINATION" not in out or files:
            return ["%s: neither written nor refused with its cause (%s): %s" % (name, files, last)]
        return []


def main():
    hx, words = codeargs("largematerials")
    jobs = [(w, m, mat) for w in words for m in MODELS for mat in MATERIALS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        bad = [b for r in pool.map(lambda j: run(hx, *j), jobs) for b in r]
    if bad:
        fail("%d of %d runs unsound:\n  " % (len(bad), len(jobs)) + "\n  ".join(bad))
    print("largematerials: %d codes on %d models of %d materials, each written or refused with its cause" %
          (len(words), len(MODELS), len(MATERIALS)))


main()
