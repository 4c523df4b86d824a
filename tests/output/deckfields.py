"""The real fields of the decks as their readers take them, and the figures
a field of w columns can hold: the readers of the tables of figures and of
meaning (figures.py, meanings.py).

  value(TEXT)       a field as a reader takes it: blanks around it, an
                    exponent of E, e, D or d, or of its sign alone
                    ("1.5-07"); None where it holds no number
  isreal(TEXT)      a field of a real: a point or an exponent in it
  besterror(V, W, NOLETTER)
                    the relative error of the nearest text of V that W
                    columns hold, over every precision of the fixed form
                    (its zero before the point kept or dropped) and of the
                    exponent form (its point before, among or after the
                    figures: ".54205E-9", "20568.E7"; its letter dropped
                    where NOLETTER: NASTRAN's "1.6667-5", "20568.+7");
                    1 where no form fits
  RULES             the field rule of each code's deck, by the code's word
  fields(TEXT, RULE)
                    the fields of a deck's text by its rule: a list of
                    Field (the line, the field's place on it, its text, its
                    width: None for a free field, which holds every figure
                    of the double), the card each belongs to
  ncfields(PATH)    the values of an EXODUS II file's variables, read by
                    ncdump with every figure of their type, as fields (a
                    float's width 7, a double's None)
  cornerfault(CARDS) why a NASTRAN shell card's corner thickness cuts the T of
                    the PSHELL it names, where a blank field takes it whole
  FIGWARN           the run's warning of the values of a deck's cards
                    whose fields keep less than 1e-4 of them: the deck's
                    title, the card
  nearest(LINE, V, SPAN)
                    in a line of a fixed-column deck whose layout the table
                    does not know, the text of the number nearest |V| among
                    the texts that overlap the columns SPAN and read as a
                    number (a Fortran field ends where its number ends; two
                    fields may touch: "    17.8535E+03" is an integer 1 and
                    the real 7.8535E+03), with its columns
"""
import math
import re
import subprocess

NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+|[-+]\d+)?")
REALTEXT = re.compile(r"[.EeDd]|\d[-+]\d")
LETTERLESS = re.compile(r"[\d.][-+]\d+$")  # a text that ends in an exponent of its sign alone
FRACTIONZERO = re.compile(r"\.\d*0$")  # a text that ends in a zero of its fraction
FIGWARN = re.compile(r"warning - \d+ values? of the (.*) deck's (.*?) cards? keeps? less than 1e-4 of")


def value(text):
    t = text.strip()
    if not t or not NUMBER.fullmatch(t):
        return None
    t = t.replace("D", "E").replace("d", "e")
    m = re.fullmatch(r"([-+]?(?:\d+\.?\d*|\.\d+))([-+]\d+)", t)
    if m:
        t = m.group(1) + "e" + m.group(2)
    try:
        return float(t)
    except ValueError:
        return None


def isreal(text):
    t = text.strip()
    return bool(NUMBER.fullmatch(t)) and bool(REALTEXT.search(t))


def _candidates(v, w, noletter):
    """Every text of v of at most w characters in the fixed and the
    exponent forms, each as Python reads it."""
    out = []
    for d in range(0, w + 1):
        s = "%.*f" % (d, v)
        s = s if "." in s else s + "."
        for t in (s, re.sub(r"^(-?)0\.", r"\1.", s)):
            if len(t) <= w and any(c.isdigit() for c in t):
                out.append(t)
    sign = "-" if v < 0 else ""
    for k in range(0, w + 1):
        mant, exp = ("%.*e" % (k, abs(v))).split("e")
        digits, x = mant.replace(".", ""), int(exp)
        # The point before, among or after the figures, the power putting
        # them at their place: "1.2346E-5", "2.05679E11", ".54205E-9",
        # "20568.E7"; without its letter "1.2346-5", "1.2346+7", ".54205-9",
        # "20568.+7".
        for q in range(0, len(digits) + 1):
            m = sign + digits[:q] + "." + digits[q:]
            e = x - q + 1
            size = len(m) + 1 + len(str(abs(e))) + (1 if e < 0 and not noletter else 0)
            if size <= w:
                out.append(m + "e" + str(e))
    return out


def besterror(v, w, noletter=False):
    """The relative error |t - v| / |v| of the nearest text t of v in w
    columns (0 for v = 0, which "0." holds)."""
    if v == 0:
        return 0.0
    best = 1.0
    for t in _candidates(v, w, noletter):
        best = min(best, abs(float(t) - v) / abs(v))
    return best


class Field:
    def __init__(self, line, place, text, width, card):
        self.line, self.place, self.text, self.width, self.card = line, place, text, width, card

    @property
    def key(self):
        return (self.line, self.place)


# The field rule of each code's deck: NASTRAN's small (8 columns), large
# (16, its name ending in "*", its continuation "*") and free (commas)
# fields; the keyword deck's fields parted by commas, each as wide as the
# card's fixed form takes it (KWWIDTHS); the free formats of ABAQUS and
# ANSYS (every figure); EXODUS II through netCDF; every other deck is a
# Fortran deck of fixed columns whose numbers are found by nearest().
RULES = {"nastran": "nastran", "ne/nastr": "nastran", "lsdyna keyword": "keyword", "dynain": "keyword",
         "abaqus": "free", "ansys": "free", "exodusii": "netcdf"}
NOLETTER = {"nastran"}

# The widths of the fields of the keyword deck's cards that are not ten
# columns each, by keyword and card (the first card 0, each card after it
# the last given where there are more): the nodes' coordinates in 16, a
# curve's points in 20, a mass, a discrete element's scale and offset and
# a shell's corner thicknesses in 16.
KWWIDTHS = {
    "*NODE": [[8, 16, 16, 16, 8, 8]],
    "*DEFINE_CURVE": [[10] * 8, [20, 20]],
    "*DEFINE_TABLE": [[10] * 8, [20, 20]],
    "*ELEMENT_MASS": [[8, 8, 16, 8]],
    "*ELEMENT_DISCRETE": [[8, 8, 8, 8, 8, 16, 8, 16]],
    "*ELEMENT_SHELL_THICKNESS": [[8] * 10, [16] * 5],
    "*ELEMENT_SHELL_OFFSET": [[8] * 10, [16] * 5],
    "*ELEMENT_SHELL_BETA": [[8] * 10, [16] * 5],
    "*ELEMENT_SOLID": [[8] * 10],
    "*ELEMENT_SHELL": [[8] * 10],
    "*ELEMENT_BEAM": [[8] * 10],
    "*ELEMENT_INERTIA": [[8, 8, 8], [10] * 7],
}


def kwwidth(keyword, card, place):
    """The width of a field of the keyword deck: that of the longest keyword
    of KWWIDTHS the card's keyword is or begins with (its options after a
    "_"), ten columns for any other."""
    kw = keyword.split()[0].upper() if keyword.split() else ""
    keys = [k for k in KWWIDTHS if kw == k or kw.startswith(k + "_")]
    rows = KWWIDTHS[max(keys, key=len)] if keys else None
    if rows is None:
        return 10
    row = rows[min(card, len(rows) - 1)]
    return row[place] if place < len(row) else 10


def firstline(ln):
    """Whether a NASTRAN line begins a card (its first field a name, not a
    continuation's marker: "+", "*", blank or a comma's)."""
    return bool(ln) and ln[0] not in "+* ," and not (ln[0] == " " and ln[:8].strip() == "")


def nascards(text):
    """[(name, {place: field text})] of the NASTRAN cards of a deck's text
    (its bulk data), each with its continuations."""
    lines = text.split("\n")
    out = []
    for f in _nastran(lines):
        if firstline(lines[f.line]) and (not out or out[-1][2] != f.line):
            out.append([f.card, {}, f.line])
        if out:
            out[-1][1][f.place] = f.text
    return [(c[0], c[1]) for c in out]


def _nastran(lines):
    """A card's fields numbered from 1 on through its continuations, by the
    format's rule: a line of the small field holds fields 2 to 9 (columns 9
    to 72, eight each), one of the large field (its name, or its
    continuation's marker, ending in or being "*") fields 2 to 5 (sixteen
    columns each), and the next line goes on from the field after them
    (fields 10 to 17 of a small card, 6 to 9 of a large one); columns 73 to
    80, field 10, are the continuation's marker, as the first field of a
    continuation line is, and hold no data. A free field line holds its
    fields parted by commas: its first the name or the marker, then those
    fields, then perhaps the marker. A case control line of a list ("SET 1
    = 2,4,6"): its name before the "=", its items after it."""
    out, card, at = [], None, 0
    for n, ln in enumerate(lines):
        if not ln.strip() or ln.startswith("$"):
            continue
        first = firstline(ln)
        if "," in ln:
            parts = ln.split(",")
            if first and "=" in parts[0] and not ln.startswith("$"):
                parts[0:1] = parts[0].split("=", 1)
                card, at = parts[0].strip().upper(), 0
                for k, t in enumerate(parts[1:], 1):
                    out.append(Field(n, k, t, 8, card))
                at = len(parts) - 1
                continue
            if first:
                card, at = parts[0].strip().upper(), 0
            large = parts[0].strip().endswith("*") if first else parts[0].strip().startswith("*")
            count = 4 if large else 8
            for k, t in enumerate(parts[1:1 + count], 1):
                out.append(Field(n, at + k, t, 16 if large else 8, (card or "").rstrip("*")))
            at += count
            continue
        if first:
            card, at = ln[:8].strip().upper(), 0
        w = 16 if ln[0] == "*" or (first and ln[:8].strip().endswith("*")) else 8
        body = ln[:72]
        for k in range((len(body) - 8 + w - 1) // w):
            t = body[8 + w * k:8 + w * (k + 1)]
            out.append(Field(n, at + k + 1, t, w, (card or "").rstrip("*")))
        at += 64 // w
    return out


# The fields of the NASTRAN cards whose later fields go on over lines, by
# the format's published layouts, as the fields' places of _nastran (place
# p is field p + 1 of the first line; 9 to 16 the next line's fields 2 to
# 9 of a small card): each place a kind, "I" an integer, "R" a real (a
# point or an exponent in it), "G" a grid point's id, "C" components
# (digits 1 to 6), "-" blank, "" any; a card's repeated groups of fields
# by the function of the place.
def _mpc(p):
    # MPC SID G1 C1 A1 G2 C2 A2; each continuation G C A G C A in its
    # fields 3 to 8: the same places of each line of eight.
    off = (p - 1) % 8
    if off == 0:
        return "I" if p == 1 else "-"
    return "-" if off == 7 else "GCR"[(off - 1) % 3]


def _tstep(p):
    # TSTEP SID N1 DT1 NO1; each continuation N DT NO in its fields 3 to 5.
    off = (p - 1) % 8
    if off == 0:
        return "I" if p == 1 else "-"
    return "IRI"[off - 1] if off <= 3 else "-"


def _table(p):
    # TABLED1 TID XAXIS YAXIS (TABLED2 TID X1, TABDMP1 TID TYPE ...), fields
    # 5 to 9 blank; the points from field 10 (the continuation's first
    # field) on: x, y pairs of reals, then "ENDT".
    return "I" if p == 1 else "" if p <= 3 else "-" if p <= 8 else "R"


LAYOUTS = {"MPC": _mpc, "TSTEP": _tstep, "GRAV": lambda p: "IIRRRRI"[p - 1] if p <= 7 else "-"}
for _t in ("TABLED1", "TABLED2", "TABLEM1", "TABLEM2", "TABLES1", "TABLEST", "TABDMP1", "TABRND1"):
    LAYOUTS[_t] = _table


def layoutfault(card, fields, grids=None):
    """Why a NASTRAN card's fields (a list of (place, text), the card's
    name first) do not follow its published layout (None where they do or
    it has none): a field of a kind that holds another (a blank grid before
    its components, an integer where a real goes, data in a field the
    layout leaves blank); grids, the deck's grid ids, where given."""
    rule = LAYOUTS.get(card.rstrip("*"))
    if rule is None:
        return None
    for p, text in fields:
        t = text.strip()
        want = rule(p)
        if t.upper() == "ENDT" and rule is _table:
            break
        if want == "-" and t:
            return "%s's field %d holds %r where the format leaves it blank" % (card, p + 1, t)
        if want in ("I", "G", "C") and t and not t.isdigit():
            return "%s's field %d holds %r where the format takes an integer" % (card, p + 1, t)
        if want == "C" and t and not set(t) <= set("123456"):
            return "%s's field %d holds %r where the format takes components" % (card, p + 1, t)
        if want == "R" and t and not isreal(t):
            return "%s's field %d holds %r where the format takes a real" % (card, p + 1, t)
        if want == "G" and t and grids is not None and int(t) not in grids:
            return "%s's field %d holds %r, no grid point of the deck" % (card, p + 1, t)
    # A group of fields the layout fills together: none of it blank where
    # the rest is given (a term's grid, components and coefficient).
    given = {p for p, text in fields if text.strip()}
    if rule is _mpc:
        for p in sorted(given):
            kind = rule(p)
            if kind in "GCR" and kind:
                start = p - "GCR".index(kind)
                if not {start, start + 1, start + 2} <= given:
                    return "%s's term at field %d is not whole: its grid, components and coefficient are fields " \
                           "%d to %d" % (card, p + 1, start + 1, start + 3)
    return None


# The places (as _nastran numbers them) of a shell card's property and its
# corners' thicknesses T1 to T4, by the format's published layouts, and
# those of a PSHELL's id and thickness T: a corner field left blank takes
# the property's T.
SHELLCORNERS = {"CQUAD4": (2, (11, 12, 13, 14)), "CTRIA3": (2, (12, 13, 14)), "CQUAD8": (2, (11, 12, 13, 14)),
                "CTRIA6": (2, (11, 12, 13)), "CQUADR": (2, (11, 12, 13, 14)), "CTRIAR": (2, (12, 13, 14))}
PSHELLT = (1, 3)


def cornerfault(cards):
    """Why a shell card's corner thickness says other than its property's
    T where it means the same (None where none does): a corner field that
    is neither blank nor the T of the PSHELL its card names, to the figure,
    while it holds that T within what its field can hold, is read in its
    place and cuts it (cards: [(name, {place: text})], nascards')."""
    ts = {}
    for name, fs in cards:
        pid, t = (fs.get(p, "").strip() for p in PSHELLT)
        if name.rstrip("*") == "PSHELL" and pid.isdigit() and value(t) is not None:
            ts[int(pid)] = value(t)
    for name, fs in cards:
        layout = SHELLCORNERS.get(name.rstrip("*"))
        pid = fs.get(layout[0], "").strip() if layout else ""
        if not pid.isdigit() or int(pid) not in ts:
            continue
        t = ts[int(pid)]
        for p in layout[1]:
            x = value(fs.get(p, ""))
            if x is not None and x != t and abs(x - t) <= 1e-4 * abs(t):
                return "%s %s's corner thickness %r cuts the T %r of its PSHELL %s, which a blank field would take" % (
                    name, fs.get(1, "").strip(), fs[p].strip(), t, pid)
    return None


def _keyword(lines):
    out, kw, card = [], "", 0
    for n, ln in enumerate(lines):
        if ln.startswith("$"):
            continue
        if ln.startswith("*"):
            kw, card = ln.strip().upper(), 0
            continue
        if "," in ln:
            parts = ln.split(",")
        else:
            parts, at = [], 0
            k = 0
            while at < len(ln):
                w = kwwidth(kw, card, k)
                parts.append(ln[at:at + w])
                at += w
                k += 1
        for k, t in enumerate(parts):
            out.append(Field(n, k, t, kwwidth(kw, card, k), kw))
        card += 1
    return out


def _free(lines):
    out, card = [], ""
    for n, ln in enumerate(lines):
        s = ln.strip()
        if not s or s.startswith(("**", "!", "/COM", "C***")):
            continue
        parts = ln.split(",")
        if s.startswith("*"):
            card = parts[0].strip().upper()
            continue
        if not re.match(r"\s*[-+.\d]", parts[0]):
            card = parts[0].strip().upper()
        for k, t in enumerate(parts):
            out.append(Field(n, k, t, None, card))
    return out


def fields(text, rule):
    lines = text.split("\n")
    if rule == "nastran":
        return _nastran(lines)
    if rule == "keyword":
        return _keyword(lines)
    if rule == "free":
        return _free(lines)
    raise ValueError(rule)


def ncfields(path, run=subprocess.run):
    """The values of the variables of an EXODUS II (netCDF) file: one Field
    a value, its line the variable's name, its place the value's index, its
    width 7 for a float (which holds 2^-24 of itself), None for a double."""
    text = run(["ncdump", "-p", "9,17", path], capture_output=True, text=True, errors="replace").stdout
    types = dict((name, t) for t, name in re.findall(r"^\s*(float|double|int|char|int64|short)\s+(\w+)", text, re.M))
    data = text.split("\ndata:\n", 1)[1] if "\ndata:\n" in text else ""
    out = []
    for name, body in re.findall(r"^ (\w+) =\s*(.*?);\s*$", data, re.S | re.M):
        if types.get(name) not in ("float", "double"):
            continue
        for k, t in enumerate(body.replace("\n", " ").split(",")):
            out.append(Field(name, k, t, 7 if types[name] == "float" else None, name))
    return out


def nearest(line, v, span):
    """(text, start, end) of the number nearest v in magnitude in the line
    among the texts that overlap the columns span = (a, b), or None: every
    stretch of the line that reads as a number is a candidate (a field may
    touch its neighbours), the nearest to |v| taken, of those as near the
    longest (its sign with it). Of those as near, a text is not taken
    longer by what holds no figure and may be a neighbour's: a digit
    after a digit, which may be the number's before it (an integer
    field's, an exponent's: "      10.000234568" holds the integer 10 and
    the real .000234568 of ten columns, " 0.000E+00.002345678" the real
    .002345678); an unsigned number's zero before its point (the integer
    field before may end in it: "    0    0.000234568" holds 0 and
    .000234568); an exponent of its sign alone ("-0.5678912-0.5678912"
    holds -0.5678912 twice, not -0.5678912-0); zeros that end a fraction
    (the integer fields after may begin with them: "-8765432.000" holds
    -8765432. and 0 and 0). A sign after a point begins a number
    ("876543200.-8.76543E8": the real 876543200. and -8.76543E8)."""
    a, b = span
    best = None
    for i in range(max(0, a - 24), min(len(line), b + 24)):
        if not (line[i].isdigit() or line[i] in "+-."):
            continue
        # No number begins inside another's exponent or after its point.
        if i > 0 and (line[i - 1] in "EeDd" or (line[i - 1] == "." and line[i] not in "+-") or
                      (i > 1 and line[i - 1] in "+-" and line[i - 2] in "EeDd")):
            continue
        # Its first figure may be the field's before it.
        shared = (i > 0 and line[i].isdigit() and line[i - 1].isdigit()) or line[i:i + 2] == "0."
        for j in range(i + 1, min(len(line), i + 40) + 1):
            if j <= a or i >= b:
                continue
            t = line[i:j]
            if t[-1] == " ":
                break
            if re.match(r"[-+]?0\d", t):
                break  # no real's text begins "0" and a digit: that zero ends the field before it
            if re.search(r"[\d.][-+]0+$", t):
                continue  # no formatter writes a power of 0 without its letter: that sign begins the next field
            x = value(t)
            if x is None:
                continue
            err = abs(abs(x) - abs(v)) / abs(v) if v else abs(x)
            key = (shared, LETTERLESS.search(t) is not None, FRACTIONZERO.search(t) is not None, -(j - i))
            if best is None or err < best[0] - 1e-15 or (abs(err - best[0]) <= 1e-15 and key < best[3]):
                best = (err, i, j, key)
    if best is None:
        return None
    return line[best[1]:best[2]], best[1], best[2]


def relerror(x, v):
    return abs(abs(x) - abs(v)) / abs(v) if v else abs(x)


def log10mag(v):
    return 0 if v == 0 else math.floor(math.log10(abs(v)))
