"""The beam section types of "bsd" and the words each takes, read from the
command's own tables (analysis/features/beamkinds.cpp, beamnastran.cpp,
beamsects.cpp), so that a type or a word added there is crossed by the
table of meaning without a line here.

  typewords(SRC)    the section types as hx names them when it refuses a word
                    of no type (cstype, lsd, ban4 ...), SRC the source tree
  sectiontypes(SRC, TYPES)
                    [Sectiontype] of a section of no type (the words of the
                    command's own loop: sthi, tthi, carea ...) and of each
                    type of TYPES (typewords' by default), cstype and lsd
                    once for each of their shapes

A Sectiontype is the words that open its loop (opens, "cstype 11"), its
value words (values: each word of an option that takes a real, in the
table's order), its lists (lists: (word, columns) of each list it takes)
and its positional values (places: the dimensions "lsd" reads after its
shape, in its own order, the count its shape takes); a station (bna1's
"spcsd", the three stations of bna9) is a list of its words after its
position (stations: (word, [words])).
"""
import os
import re

FILES = ("beamkinds.cpp", "beamnastran.cpp", "beamsects.cpp")
# The ways an option stores a value that take a real (core of the "Store"
# enumeration of beamsects.h): the others store a count or a code.
REALSTORES = ("both", "pair", "positive", "twice")


class Sectiontype:
    def __init__(self, name, opens):
        self.name, self.opens = name, opens
        self.values, self.lists, self.places, self.stations = [], [], [], []

    def __repr__(self):
        return "Sectiontype(%r)" % self.name


def _body(text, start):
    """The text between the brace at start and its match."""
    depth = 0
    for k in range(start, len(text)):
        if text[k] == "{":
            depth += 1
        elif text[k] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1:k]
    raise ValueError("no closing brace")


def _arrays(text, kind):
    """{name: body} of the tables of a kind ("Option", "Column" ...) of a
    file, arrays and single entries alike."""
    out = {}
    for m in re.finditer(r"(?:constexpr|const)\s+%s\s+(\w+)(\[\])?\s*(=\s*)?\{" % kind, text):
        out[m.group(1)] = (_body(text, m.end() - 1), bool(m.group(2)))
    return out


def _options(text):
    """{name: [(word, store)]} of the Option tables (a single Option named
    in an array stands for its entry)."""
    raw = _arrays(text, "Option")
    singles = {}
    for name, (body, array) in raw.items():
        if not array:
            singles[name] = _entry(body)
    out = dict((k, [v]) for k, v in singles.items())
    for name, (body, array) in raw.items():
        if not array:
            continue
        entries, k = [], 0
        while k < len(body):
            if body[k] == "{":
                inner = _body(body, k)
                entries.append(_entry(inner))
                k += len(inner) + 2
                continue
            m = re.match(r"\s*(\w+)", body[k:])
            if m and m.group(1) in singles:
                entries.append(singles[m.group(1)])
                k += m.end()
                continue
            k += 1
        out[name] = entries
    return out


def _entry(body):
    """(word, store, the record words it stores into) of an Option."""
    word = re.match(r'\s*"([^"]*)"', body).group(1)
    store = re.search(r"Store::(\w+)", body)
    after = re.sub(r'^\s*"[^"]*",\s*"[^"]*"', "", body)
    places = {int(x) for x in re.findall(r"\b(\d+)\b", after)} - {0}
    return word, store.group(1) if store else "both", places


def _columns(text):
    """{name: count} of the Column tables: the values a row of the list
    holds."""
    return {name: len(re.findall(r'\{\s*"', body)) for name, (body, _) in _arrays(text, "Column").items()}


def _lists(text, columns):
    """{name: [(word, columns)]} of the Listword tables."""
    out = {}
    for name, (body, _) in _arrays(text, "Listword").items():
        out[name] = [(w, columns.get(c, 1)) for w, c in re.findall(r'\{"(\w+)",\s*(\w+),', body)]
    return out


def _items(text, table):
    """The words of a station's items table that take a real."""
    m = re.search(r"constexpr\s+\w+\s+%s\[\]\s*=\s*\{" % table, text)
    return re.findall(r'\{"(\w+)",', _body(text, m.end() - 1)) if m else []


def typewords(src):
    """The section types as the error of a word of no type names them
    (badtype of beamsects.cpp): "cstype, lsd", then the words of the ANSYS,
    MARC and NASTRAN tables in their order."""
    folder = os.path.join(src, "analysis", "features")
    text = "\n".join(open(os.path.join(folder, f)).read() for f in FILES)
    first = re.search(r'std::string types = "([^"]*)";', text).group(1)
    out = [w.strip() for w in first.split(",")]
    for table in ("ansys", "marcs", "nastrans"):
        body = _body(text, re.search(r"\b%s\[\]\s*=\s*\{" % table, text).end() - 1)
        out += re.findall(r'\{"(\w+)",', body)
    return out


def sectiontypes(src, types=None):
    if types is None:
        types = typewords(src)
    folder = os.path.join(src, "analysis", "features")
    text = "\n".join(open(os.path.join(folder, f)).read() for f in FILES)
    options = _options(text)
    lists = _lists(text, _columns(text))

    def reals(*names):
        # An option that stores into the words of one taken before (a
        # tapered pair's ends, "area1" and "area2" after "area") would
        # overwrite it: the first of each words alone.
        taken, out = set(), []
        for name in names:
            for w, store, places in options.get(name, []):
                if store in REALSTORES and not places & taken:
                    taken |= places
                    out.append(w)
        return out
    # A section of no type: the words of the command's own loop (its
    # thicknesses and its resultant values).
    plain = Sectiontype("no type", "")
    plain.values = reals("thicknesses", "common")
    out = [plain]
    for t in types:
        if t == "cstype":
            # The shapes 7 on, in the order of their table; a shape of no
            # options (the arbitrary section) takes the arbitrary lists.
            body = _body(text, re.search(r"const Shape shapes\[\]\s*=\s*\{", text).end() - 1)
            for n, (name, opts) in enumerate(re.findall(r'\{"([^"]+)",\s*"[^"]*",\s*(\w+|\{\})\}', body)):
                s = Sectiontype("cstype %d (%s)" % (n + 7, name), "cstype %d" % (n + 7))
                s.values = reals(opts) if opts != "{}" else []
                if opts == "{}":
                    s.lists = lists.get("arbitrarylists", [])
                out.append(s)
        elif t == "lsd":
            # The standard shapes and the dimensions lsdsection reads after
            # the shape, a prompt of a condition on the shape read by the
            # shapes it holds for.
            body = text[text.index("void lsdsection("):]
            body = body[:body.index("\n}\n")]
            first, last = (int(x) for x in re.search(r"standard sections of lsd are (\d+) to (\d+)", body).groups())
            prompts = re.findall(r'(if \(t <= (\d+) && )?!readrealval\("([^"]+)"', body)
            for n in range(first, last + 1):
                s = Sectiontype("lsd %d" % n, "lsd %d" % n)
                s.places = [p for _, upto, p in prompts if not upto or n <= int(upto)]
                out.append(s)
        elif t.startswith("ban"):
            m = re.search(r'\{"%s",\s*(\d+),\s*"[^"]*",\s*(\w+)\}' % t, text)
            s = Sectiontype(t, t)
            s.values = reals(m.group(2))
            thin = re.search(r"thinwalled = k\.code == (\d+)", text)
            if thin and thin.group(1) == m.group(1):
                s.lists = lists.get("ban24lists", [])
            out.append(s)
        elif t.startswith("marc"):
            m = re.search(r'\{"%s",\s*(\d+),\s*(true|false),\s*(true|false)\}' % t, text)
            elastic, own = m.group(2) == "true", m.group(3) == "true"
            s = Sectiontype(t, t)
            if elastic:
                s.values = reals("elastic", "curvedpipe") if own else reals("elastic")
            else:
                s.values = reals("walls") if own else []
                s.lists = lists.get("thinlists", [])
            out.append(s)
        elif t.startswith("bna"):
            code = re.search(r'\{"%s",\s*(\d+)\}' % t, text).group(1)
            s = Sectiontype(t, t)
            at = re.search(r"case %s:" % code, text)
            block = text[at.end():] if at else ""
            block = block[:re.search(r"\bcase \d+:|default:", block).start()] if block else ""
            case = re.search(r"simple\((\w+),", block)
            if case:
                s.values = reals(case.group(1))
            if "spcsd" in block:
                s.stations.append(("spcsd 0.0", [w for w in _items(text, "stationitems15") if not w.startswith("sdr")]))
            if re.search(r"if \(code == %s\) return threestations" % code, text):
                s.stations.append(("csda", _items(text, "abcitems30")))
            out.append(s)
    return out
