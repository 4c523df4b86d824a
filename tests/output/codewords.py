"""What the output tests read of the code table and of the files a run
writes: the command of each code, and a file's text as the tests compare it.

  codewords(TABLE)  the command that chooses each code of the code table
                    (core/codetable.cpp): each descriptor's first command word
                    and the answer of its question ("lsdyna keyword", "stl 3")
  codecaps(TABLE)   (word, capabilities) of each code of the code table, the
                    word as codewords gives it, the capabilities the names of
                    its descriptor's caps ("linearsolids" ...)
  codedecls(TABLE)  (word, capabilities, writes) of each code, writes the names
                    of the kinds of record its descriptor declares it writes
                    ("pressures" ...)
  reckinds(SRC)     the kinds of record (core/reckinds.cpp of the source tree
                    SRC) by the command word their names end with: {"fl":
                    ["fluxes"], ...}
  codewrites(TABLE) {word: kinds} of each code, the kinds of record its
                    descriptor declares its deck writes ("masspoints" ...)
  codeargs(NAME)    the hx and the code words of a test run as NAME HX TABLE,
                    the test ended with its usage, or where the table yields
                    fewer than 40 codes
  hxbound           the keyword arguments of subprocess.run that bound a run of
                    hx: 60 processor seconds (tests/support/cpubound.py: four
                    times as many in the sanitizer build), the wall clock at
                    ten times that only, so that a busy machine fails no sound
                    run
  stop(R, LINES)     notes a run of hx on the command lines LINES that its
                    bound stopped (R the result of the run, or the
                    TimeoutExpired it raised; cpubound.stopped): STOPPED, the
                    runs so noted, are faults of the table whatever row they
                    would have made, never a row that does not apply
  runtable(NAME, JOBS, CHECK, SUMMARY)
                    CHECK(*JOB) of every job, HX_TEST_JOBS (4) at a time, each
                    giving its faults as lines, and STOPPED; the faults
                    printed, then NAME and SUMMARY with their count; the exit
                    status (1: any)
  runlines(HX, DIR, LINES)
                    hx run on the command file of LINES in DIR (case.hx),
                    bound by processor time: what it printed, or None where it
                    wrote no file ("0 OUTPUT FILE(S) WRITTEN")
  finish(NAME, PROBLEMS, DECKS)
                    a table test's end: each problem printed, then its verdict
                    and the count of decks read; its exit status
  text(PATH)        the file's text with the banners of the cases' mask blanked
                    (an EXODUS II file as ncdump prints it, without its name, a
                    SAMI file as samidump.py does, without the times the HDF5
                    library keeps); None for no file
  banners()         the substitutions of the cases' mask (banners.sed, basic
                    regular expressions) as Python's
  catalogue(SRC)    the catalogue's reader (SRC/scripts/datafiles, a module)
                    and the groups of data/commands it reads
"""
import concurrent.futures
import importlib.machinery
import importlib.util
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
BANNERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cases", "banners.sed")


def _entries(table):
    """(word, descriptor text) of each code of the code table."""
    for entry in re.findall(r"\{\.code = Outcode::\w+.*?\}(?=,\s*(?:\{\.code|\}))", open(table).read(), re.S):
        names = re.search(r'\.names = "([^"]*)"', entry)
        if not names:
            continue
        answer = re.search(r'\.answer = "([^"]*)"', entry)
        yield names.group(1).split()[0] + (" " + answer.group(1) if answer else ""), entry


def codetitles(table):
    """{word: the title of its deck as the messages name it}, each from the
    code's own descriptor."""
    out = {}
    for word, entry in _entries(table):
        m = re.search(r'\.title = "([^"]*)"', entry)
        out[word] = m.group(1) if m else word
    return out


def codecaps(table):
    codes = []
    for word, entry in _entries(table):
        caps = re.search(r"\.caps = \{([^}]*)\}", entry)
        codes.append((word, set(re.findall(r"C::(\w+)", caps.group(1))) if caps else set()))
    return codes


def codewrites(table):
    """{word: the kinds of record (core/reckinds.h's names) its descriptor
    declares its deck writes}, the word as codewords gives it."""
    out = {}
    for word, entry in _entries(table):
        writes = re.search(r"\.writes = \{([^}]*)\}", entry)
        out[word] = set(re.findall(r"R::(\w+)", writes.group(1))) if writes else set()
    return out


def codedecls(table):
    """(word, capabilities, writes) of each code of the code table."""
    writes = codewrites(table)
    return [(word, caps, writes[word]) for word, caps in codecaps(table)]


def reckinds(src):
    """The kinds of record of core/reckinds.cpp (SRC the source tree) by the
    command word their names end with in parentheses: {word: [kind, ...]}."""
    out = {}
    for kind, name in re.findall(r'\{Rec::(\w+), "([^"]*)"', open(os.path.join(src, "core", "reckinds.cpp")).read()):
        m = re.search(r"\((\w+)[^)]*\)$", name)
        if m:
            out.setdefault(m.group(1), []).append(kind)
    return out


def codewords(table):
    return [word for word, _ in codecaps(table)]


def codeargs(name):
    def fail(msg):
        print(name + ": " + msg)
        sys.exit(1)
    if len(sys.argv) != 3:
        fail("usage: %s.py HX CODETABLE" % name)
    words = codewords(sys.argv[2])
    if len(words) < 40:
        fail("only %d codes read from %s" % (len(words), sys.argv[2]))
    return os.path.abspath(sys.argv[1]), words


hxbound = cpubound.bound(60)
STOPPED = []


def stop(r, lines):
    why = cpubound.stopped(r)
    if why:
        STOPPED.append("a run of hx %s: %s" % (why, " / ".join(lines)[:240]))


def runtable(name, jobs, check, summary):
    with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("HX_TEST_JOBS", "4"))) as pool:
        faults = [f for r in pool.map(lambda j: check(*j), jobs) for f in r]
    faults += STOPPED
    for f in faults:
        print(f)
    print("%s: %s, %d faults" % (name, summary, len(faults)))
    return 1 if faults else 0


def runlines(hx, d, lines):
    with open(os.path.join(d, "case.hx"), "w") as f:
        f.write("\n".join(lines) + "\n")
    r = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, capture_output=True, text=True)
    said = r.stdout + r.stderr
    return None if re.search(r"^ +0 OUTPUT FILE\(S\) WRITTEN", said, re.M) else said


def finish(name, problems, decks):
    for p in problems:
        print("%s: %s" % (name, p))
    print("%s: %s, %d decks read" % (name, "FAILED" if problems else "ok", decks))
    return 1 if problems else 0


def banners():
    subs = []
    with open(BANNERS) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.startswith("s"):
                continue
            _, pat, rep, _ = line[1:].split(line[1])
            py, i = "", 0
            while i < len(pat):
                c = pat[i]
                if c == "\\" and i + 1 < len(pat):
                    py += pat[i + 1] if pat[i + 1] in "(){}" else "\\" + pat[i + 1]
                    i += 2
                    continue
                py += "\\" + c if c in "(){}+?|" else c
                i += 1
            subs.append((re.compile(py, re.M), rep.replace("\\", "\\\\").replace("\\\\1", "\\1")))
    return subs


_subs = []


def text(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        head = f.read(4)
    if head == b"\x89HDF":
        from samidump import dump
        return dump(path)
    if head[:3] == b"CDF":
        out = cpubound.run(["ncdump", path], check=True, capture_output=True, text=True).stdout
        return out.split("\n", 1)[1]
    if not _subs:
        _subs.extend(banners())
    with open(path, "rb") as f:
        out = f.read().decode("latin-1")
    for p, rep in _subs:
        out = p.sub(rep, out)
    return out


def catalogue(src):
    """The catalogue's reader (scripts/datafiles of the source tree SRC) and
    the groups it reads."""
    path = os.path.join(src, "scripts", "datafiles")
    loader = importlib.machinery.SourceFileLoader("datafiles", path)
    spec = importlib.util.spec_from_loader("datafiles", loader)
    mod = importlib.util.module_from_spec(spec)
    loader.exec_module(mod)
    return mod, mod.load()
