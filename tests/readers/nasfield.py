"""A NASTRAN deck's bulk data read by the format's published rules, apart
from hx's readers and writers: the readers' and the writers' tests read
the decks through it.

  nasreal(TEXT)     a real of a field, 0.0 when blank: "1.5-3" is 1.5e-3
  nasnumber(TEXT)   the number of a field: an int, a float (1.5-3 is 1.5e-3,
                    1.+4 is 1e4) or None for a blank or a text
  nasentries(PATH)  the entries of the bulk data, each an Entry: its name and
                    its data fields in the format's numbering (fields 2 to 9
                    of the first line of eight, then 2 to 9 of each
                    continuation: raw(k, line)), whatever the form they came
                    in: small fields (eight columns), large fields (a name
                    marked "*", 16 columns, four a line: a line pair one
                    line of eight), free fields (commas), mixed in one entry;
                    a real of a small or a large field (real(k, line)) a
                    Fielded, which knows the columns it was read from
  casedecks(CASESDIR)
                    the NASTRAN and NE/NASTRAN decks the end-to-end cases
                    write: their expected files that hold a bulk data
                    section ("BEGIN BULK" in column 1), which the cases keep
                    equal to what hx writes

Run as a program, it prints each entry of a deck, each field given by its
number (2 to 9 on the first line of eight, 10 to 17 on the next, ...):

  nasfield.py DECK
"""
import os
import re
import sys


def nasreal(text):
    """A real of a NASTRAN field, 0.0 when blank: "1.5-3" is 1.5e-3."""
    t = text.strip()
    if not t:
        return 0.0
    for k in range(1, len(t)):
        if t[k] in "+-" and t[k - 1] not in "eE":
            return float(t[:k] + "e" + t[k:])
    return float(t)


def nasnumber(t):
    """The number of a NASTRAN field: an int, a float (1.5-3 is 1.5e-3, 1.+4
    is 1e4) or None for a blank or a text."""
    t = t.strip()
    if not t:
        return None
    if re.fullmatch(r"[+-]?\d+", t):
        return int(t)
    u = t.upper().replace("D", "E")
    m = re.fullmatch(r"([+-]?(\d+\.?\d*|\.\d+))([+-]\d+)", u)
    if m:
        return float(m.group(1) + "E" + m.group(3))
    try:
        return float(u)
    except ValueError:
        return None


class Freefield(str):
    """The text of a free field (between commas), of no fixed width."""


class Fielded(float):
    """A real read from a field of a fixed width (8 or 16 columns), which
    holds no more figures than the best form of that width."""

    def __new__(cls, value, width):
        x = super().__new__(cls, value)
        x.width = width
        return x


class Entry:
    def __init__(self, name, fields):
        self.name = name
        self.data = fields  # data fields: field k of logical line L at 8 L + k - 2

    def raw(self, k, line=0):
        i = 8 * line + k - 2
        return self.data[i] if 0 <= i < len(self.data) else ""

    def num(self, k, line=0):
        return nasnumber(self.raw(k, line))

    def real(self, k, line=0, default=None):
        v = self.num(k, line)
        if v is None:
            return default
        raw = self.raw(k, line)
        return float(v) if isinstance(raw, Freefield) else Fielded(v, len(raw))

    def int(self, k, line=0, default=0):
        v = self.num(k, line)
        return v if isinstance(v, int) else default

    def text(self, k, line=0):
        return self.raw(k, line).strip().upper()

    def lines(self):
        return (len(self.data) + 7) // 8


def nasentries(path, included=False):
    """The entries of a bulk data section by the format's rules: small
    fields (8 columns), large fields (a name marked with "*": 16 columns,
    four a line, a continuation's two lines one line of eight), free fields
    (commas; a name marked with "*" of the large form); a continuation by a
    "+" or "*" in column 1 or (small fields) columns 1-8 blank, taken in the
    order given; "$" a comment; INCLUDE followed."""
    out = []
    text = open(path, errors="replace").read()
    # A file of bulk data alone (an included file, gmsh's decks) has no
    # BEGIN BULK.
    bulk = included or not re.search(r"^\s*BEGIN\s+BULK", text, re.M | re.I)
    halves = None  # a large entry's data fields of the line pair begun
    for raw in text.split("\n"):
        line = raw.rstrip("\n").replace("\r", "").replace("\t", "        ")
        if not bulk:
            bulk = line.upper().startswith("BEGIN BULK")
            continue
        if line.upper().startswith("BEGIN BULK"):
            continue
        if "$" in line:
            line = line[:line.index("$")]
        if not line.strip():
            continue
        if line.upper().startswith("ENDDATA"):
            break
        if line.upper().startswith("INCLUDE"):
            name = line.split("'")[1] if "'" in line else line.split()[1]
            out += nasentries(os.path.join(os.path.dirname(path), name), True)
            continue
        free = "," in line[:10]
        if free:
            toks = [Freefield(t.strip()) for t in line.split(",")]
            head, rest = toks[0], toks[1:]
            large = head.endswith("*") and not head.startswith(("+", "*")) or (head.startswith("*") and halves is not None)
            cont = head[:1] in ("+", "*", "") or (head.startswith("*") and halves is not None)
            n = 4 if (large or (cont and halves is not None)) else 8
            data = (rest + [""] * n)[:n]
        else:
            line = line.ljust(80)
            large = "*" in line[:8]
            cont = line[0] in "+*" or line[:8].strip() == ""
            if large:
                data = [line[8 + 16 * k:24 + 16 * k] for k in range(4)]
            else:
                data = [line[8 + 8 * k:16 + 8 * k] for k in range(8)]
            head = line[:8].strip()
        if not cont:
            if halves:
                out[-1].data += (halves + [""] * 8)[:8]
            name = head.rstrip("*").upper()
            out.append(Entry(name, []))
            halves = [] if (large or (free and head.endswith("*"))) else None
        if not out:
            continue
        e = out[-1]
        if halves is not None and len(data) == 8:
            # A small-field line of a large entry: a line of eight of its own.
            if halves:
                e.data += (halves + [""] * 8)[:8]
            e.data += data
            halves = []
        elif halves is not None:
            halves += data
            if len(halves) == 8:
                e.data += halves
                halves = []
        else:
            e.data += data
    if halves:
        out[-1].data += (halves + [""] * 8)[:8]
    return out


def casedecks(cases):
    for root, _, files in os.walk(cases):
        if os.sep + "expected" not in root + os.sep:
            continue
        for f in sorted(files):
            path = os.path.join(root, f)
            try:
                with open(path, errors="replace") as text:
                    if any(line.startswith("BEGIN BULK") for line in text):
                        yield path
            except OSError:
                continue


def main():
    for e in nasentries(sys.argv[1]):
        print(e.name, " ".join("%d:%s" % (k + 2, f.strip()) for k, f in enumerate(e.data) if f.strip()))


if __name__ == "__main__":
    main()
