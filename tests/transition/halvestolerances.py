#!/usr/bin/python3
"""The halves of a face tied to masters a little apart, merged by each
tolerance command and their orders, judged on the merged mesh.

  halvestolerances.py HX TRMESHCHECK QUADCHECK [--list]

Two masters side by side a little apart and a part whose face is split
between them (trbb on each half, 1-3 transitions): placed, the halves put
the nodes they share that far apart, and only the merge can join them with
each other and with both masters. Three models: 8-node bricks on masters
0.05 apart, 20-node bricks on masters 0.01 apart, and a sheet of shells
whose edges are tied to masters 0.05 apart. Each row of the table gives the
merge phase's tolerance commands (t, tp, st, stp, ptol, bptol, bnstol on
the node sets s1, s2, s3 of the three parts, mnl) in one order, "lo" and
"hi" standing for a tolerance below the model's gap and one above it, and
what "write" must do: write the deck, or refuse it naming the torn face
(by model where the models differ).

Each run ends with "mnl", whose merged numbers, laid over the deck of the
same model merged by nothing, give the merged mesh; that mesh is read by
the model's checker (TRMESHCHECK for the linear bricks and the shells,
QUADCHECK for the 20-node bricks) with the figures of the model merged
whole: its nodes and its outer faces (a face left unmatched between the
halves' layers, or between a half and its master, is two more outer faces;
an edge of the sheet, two more open edges). A run must write its deck
exactly where the merged mesh is sound, the deck then read by the checker
too. A row without a tolerance command merges nothing and writes the parts
as they are. --list prints each row's outcome.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

HEAD = """lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
mof out.k
"""
BRICKS = """block 1 7;1 2;1 7;0 1.5;2 3;0 2;
bb 1 1 1 2 1 2 1;
nset 1 1 1 2 2 2 or s1
endpart
block 1 7;1 2;1 7;{x2} {x3};2 3;0 2;
bb 1 1 1 2 1 2 2;
nset 1 1 1 2 2 2 or s2
endpart
block 1 3 5;1 3;1 3;0 1.5 3;0 2;0 2;
trbb 1 2 1 2 2 2 1;
trbb 2 2 1 3 2 2 2;
nset 1 1 1 3 2 2 or s3
endpart
merge
"""
SHEET = """block 1 7;1 2;1;0 1.5;2 3;0;
bb 1 1 1 2 1 1 1;
nset 1 1 1 2 2 1 or s1
endpart
block 1 7;1 2;1;1.55 3.05;2 3;0;
bb 1 1 1 2 1 1 2;
nset 1 1 1 2 2 1 or s2
endpart
block 1 3 5;1 3;1;0 1.5 3;0 2;0;
trbb 1 2 1 2 2 1 1;
trbb 2 2 1 3 2 1 2;
nset 1 1 1 3 2 1 or s3
endpart
merge
"""
# Each model: its commands, its tolerances below and above its gap, its
# checker and the figures of the model merged whole.
MODELS = {
    "bricks": (HEAD + BRICKS.format(x2=1.55, x3=3.05), "0.001", "0.1", "tr", ["--nodes", "288", "--faces", "176"]),
    "quadratic": (HEAD + "quadrati\n" + BRICKS.format(x2=1.51, x3=3.01), "0.001", "0.03", "quad",
                  ["--format", "lsdyna", "--nodes", "1031", "--faces", "176"]),
    "sheet": (HEAD + SHEET, "0.001", "0.1", "tr", ["--shells", "32", "--edges", "22", "--nodes", "44"]),
}

ALL = ("bricks", "quadratic", "sheet")
TABLE = [
    # The global tolerance alone: below the gap, above it, each family.
    (ALL, "stp-below", ["stp lo"], "refused"),
    (ALL, "stp-above", ["stp hi"], "written"),
    (("bricks",), "t-above", ["t hi"], "written"),
    (("bricks",), "tp-below", ["tp lo"], "refused"),
    (("bricks", "sheet"), "st-above", ["st hi"], "written"),
    (("bricks",), "st-below", ["st lo"], "refused"),
    (("bricks",), "t-zero", ["t 0"], "refused"),
    # A part's own tolerance, after and before the global one: a tolerance
    # given after the last tolerance command is not yet in force.
    (ALL, "stp-ptol3", ["stp lo", "ptol 3 hi"], "refused"),
    (ALL, "ptol3-stp", ["ptol 3 hi", "stp lo"], "refused"),
    (("bricks",), "ptol3-alone", ["ptol 3 hi"], "unmerged"),
    (("bricks",), "stp-ptol3-mnl", ["stp lo", "ptol 3 hi", "mnl"], "refused"),
    (("bricks",), "ptol1-stp", ["ptol 1 hi", "stp lo"], "refused"),
    (("bricks",), "ptol3-stp-above", ["ptol 3 hi", "stp hi"], "written"),
    (("bricks", "quadratic"), "ptol3-small-stp-above", ["ptol 3 lo", "stp hi"], "refused"),
    # The sheet's halves share their one node on the part's grid: the part
    # need not join its own nodes.
    (ALL, "ptol3-never-stp-above", ["ptol 3 -1", "stp hi"], {"sheet": "written", None: "refused"}),
    (("bricks",), "stp-above-ptol3-never", ["stp hi", "ptol 3 -1"], "written"),
    # Part-pair tolerances, each order and each pair of the three parts.
    (ALL, "stp-bptol13", ["stp lo", "bptol 1 3 hi"], "refused"),
    (("bricks",), "bptol13-stp", ["bptol 1 3 hi", "stp lo"], "refused"),
    (("bricks",), "bptol31-stp", ["bptol 3 1 hi", "stp lo"], "refused"),
    (("bricks",), "bptol23-stp", ["bptol 2 3 hi", "stp lo"], "refused"),
    (("bricks",), "bptol12-stp", ["bptol 1 2 hi", "stp lo"], "refused"),
    (("bricks",), "bptol21-stp", ["bptol 2 1 hi", "stp lo"], "refused"),
    (ALL, "bptol12-bptol13-stp", ["bptol 1 2 hi", "bptol 1 3 hi", "stp lo"], {"sheet": "written", None: "refused"}),
    (ALL, "bptol12-bptol13-bptol23-ptol3-stp", ["bptol 1 2 hi", "bptol 1 3 hi", "bptol 2 3 hi", "ptol 3 hi", "stp lo"],
     "written"),
    (("bricks",), "bptol13-alone", ["bptol 1 3 hi"], "unmerged"),
    (("bricks",), "bptol23-never-stp-above", ["bptol 2 3 -1", "stp hi"], "refused"),
    (("bricks",), "bptol12-never-stp-above", ["bptol 1 2 -1", "stp hi"], "refused"),
    # Node-set tolerances.
    (("bricks",), "bnstol13-stp", ["bnstol s1 s3 hi", "stp lo"], "refused"),
    (ALL, "stp-bnstol13", ["stp lo", "bnstol s1 s3 hi"], "refused"),
    (("bricks",), "bnstol33-stp", ["bnstol s3 s3 hi", "stp lo"], "refused"),
    (("bricks",), "bnstol12-stp", ["bnstol s1 s2 hi", "stp lo"], "refused"),
    (("bricks",), "bnstol12-bnstol33-stp", ["bnstol s1 s2 hi", "bnstol s3 s3 hi", "stp lo"], "refused"),
    (ALL, "bnstol-all-stp", ["bnstol s1 s2 hi", "bnstol s1 s3 hi", "bnstol s2 s3 hi", "bnstol s3 s3 hi", "stp lo"],
     "written"),
    (("bricks",), "bnstol33-never-stp-above", ["bnstol s3 s3 -1", "stp hi"], "refused"),
    # A tolerance command given again, the last in force.
    (ALL, "stp-above-stp-below", ["stp hi", "stp lo"], "refused"),
    (("bricks",), "stp-below-stp-above", ["stp lo", "stp hi"], "written"),
    (("bricks",), "stp-below-mnl-t-above", ["stp lo", "mnl", "t hi"], "written"),
]


def run(hx, text, lines, where):
    os.mkdir(where)
    os.mkdir(os.path.join(where, "home"))
    with open(os.path.join(where, "case.hx"), "w") as f:
        f.write(text + "".join(line + "\n" for line in lines) + "mnl\nwrite\nend\n")
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.path.join(where, "home"),
           "LC_ALL": "C", "TZ": "UTC"}
    for k in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if k in os.environ:
            env[k] = os.environ[k]
    p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=where, env=env, stdin=subprocess.DEVNULL,
                     capture_output=True, text=True, cpu=300)
    return p.stdout + p.stderr, p.returncode


ELEMENTS = {"*ELEMENT_SOLID": 8, "*ELEMENT_SOLID_H20": 20, "*ELEMENT_SHELL": 4}


def readdeck(path):
    """The nodes (their fields as written) and the element cards of each
    kind (their numbers: id, part, nodes) of a keyword deck."""
    nodes, cards, section, cur = {}, [], None, []
    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("$"):
                continue
            if line.startswith("*"):
                section, cur = line.strip().upper(), []
                continue
            if section == "*NODE":
                w = [t.strip() for t in line.split(",")]
                nodes[int(w[0])] = w[1:4]
            elif section in ELEMENTS:
                cur += [int(v) for v in line.split(",") if v.strip()] if "," in line else \
                    [int(line[k:k + 8]) for k in range(0, len(line), 8) if line[k:k + 8].strip()]
                if len(cur) == 2 + ELEMENTS[section]:
                    cards.append((section, cur))
                    cur = []
    return nodes, cards


def mergednumbers(journal):
    """The merged number of each node in node order, from the journal's
    "mnl" table."""
    out, on = {}, False
    with open(journal, encoding="latin-1") as f:
        for line in f:
            if line.startswith("c MERGED NODES TABLE"):
                out, on = {}, True
                continue
            m = re.match(r"c\s+(\d+)\s+(\d+)\s*$", line)
            if on and m:
                out[int(m.group(1))] = int(m.group(2))
            elif on:
                on = False
    return out


def mergeddeck(base, merged, path):
    """The base deck's elements over the merged numbers, each merged node at
    the place of its lowest node."""
    nodes, cards = base
    place = {}
    for n in sorted(nodes):
        place.setdefault(merged[n], nodes[n])
    with open(path, "w") as f:
        f.write("*KEYWORD\n*NODE\n")
        for k in sorted(place):
            f.write(f"{k},{','.join(place[k])}\n")
        section = None
        for kind, card in cards:
            if kind != section:
                f.write(kind + "\n")
                section = kind
            ns = [str(merged[n]) for n in card[2:]]
            if kind == "*ELEMENT_SOLID_H20":
                f.write(f"{card[0]},{card[1]}\n{','.join(ns[:10])}\n{','.join(ns[10:])}\n")
            else:
                f.write(f"{card[0]},{card[1]},{','.join(ns)}\n")
        f.write("*END\n")


def sound(checker, figures, deck):
    p = cpubound.run([sys.executable, checker, deck] + figures, capture_output=True, text=True, cpu=300)
    return p.returncode == 0, p.stdout


def judge(hx, checker, model, lines, want, base, where):
    """The row's outcome and what was wrong with it."""
    text, status = run(hx, model, lines, where)
    deck = os.path.join(where, "out.k")
    wrote = os.path.isfile(deck) and "NORMAL TERMINATION" in text and status == 0
    refused = ("tear the face of part" in text and "ERROR TERMINATION" in text and status == 1
               and not os.path.isfile(deck))
    merged = mergednumbers(os.path.join(where, "hsave"))
    if sorted(merged) != sorted(base[0]):
        return "?", [f"the merged table holds {len(merged)} nodes, the model {len(base[0])}"]
    if want == "unmerged":
        return ("unmerged" if wrote and all(merged[n] == n for n in merged) else "merged"), []
    mdeck = os.path.join(where, "merged.k")
    mergeddeck(base, merged, mdeck)
    ok, said = sound(checker[0], checker[1], mdeck)
    if wrote and ok:
        ok, said = sound(checker[0], checker[1], deck)
        return ("written", []) if ok else ("written torn", ["its deck: " + said.strip().split("\n")[-1]])
    if refused and not ok:
        return "refused", []
    got = ("written" if wrote else "refused" if refused else "ended otherwise") + \
          (" over a sound merge" if ok else " over a torn merge")
    return got, [] if ok else ["the merged mesh: " + said.strip().split("\n")[-1]]


def main():
    hx = os.path.abspath(sys.argv[1])
    checks = {"tr": os.path.abspath(sys.argv[2]), "quad": os.path.abspath(sys.argv[3])}
    listing = "--list" in sys.argv[4:]
    work = tempfile.mkdtemp(prefix="hxhalves.")
    failed = rows = 0
    try:
        for name, (text, lo, hi, kind, figures) in MODELS.items():
            run(hx, text, [], os.path.join(work, name))
            base = readdeck(os.path.join(work, name, "out.k"))
            for models, row, lines, want in TABLE:
                if name not in models:
                    continue
                rows += 1
                if isinstance(want, dict):
                    want = want.get(name, want[None])
                given = [re.sub(r"\blo\b", lo, re.sub(r"\bhi\b", hi, line)) for line in lines]
                got, problems = judge(hx, (checks[kind], figures), text, given, want, base,
                                      os.path.join(work, f"{name}-{row}"))
                if listing:
                    print(f"{name} {row}: {got}")
                if got != want or problems:
                    failed += 1
                    print(f"FAIL {name} {row} ({'; '.join(given)}): {got}, expected {want}")
                    for p in problems:
                        print("    " + p)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{rows} orders of tolerance commands, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
