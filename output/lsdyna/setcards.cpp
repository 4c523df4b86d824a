// Set cards and set identifiers: see setcards.h.
#include "output/lsdyna/setcards.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>
#include <string>

#include "core/numfield.h"
#include "input/numform.h"
#include "partphase/sets/namedsets.h"
#include "output/cardtext.h"
#include "output/lsdyna/solidcards.h"

namespace hx {

namespace {

// The pending members of setlistcard, kept from call to call.
struct Pending {
  std::string kind;
  hxint member[8] = {};
  int count = 0;
};
Pending pending;
// The identifiers of the face sets written in this deck, by set number.
std::vector<hxint> fsetids;

struct Kinddef {
  const char* kind;
  const char* keyword;
  const char* titled;  // nullptr: no titled form
  bool zeros;          // the identifier card carries " 0. 0. 0. 0."
  int idkind;          // 0: the values as passed
};
constexpr Kinddef kinds[] = {
    {"NODE", "*SET_NODE_LIST", "*SET_NODE_LIST_TITLE", true, static_cast<int>(Idkind::node)},
    {"SHELL", "*SET_SHELL_LIST", "*SET_SHELL_LIST_TITLE", true, static_cast<int>(Idkind::shell)},
    {"SOLID", "*SET_SOLID", "*SET_SOLID_TITLE", false, static_cast<int>(Idkind::solid)},
    {"BEAM", "*SET_BEAM", "*SET_BEAM_TITLE", false, static_cast<int>(Idkind::beam)},
    {"TSHELL", "*SET_TSHELL", "*SET_TSHELL_TITLE", false, static_cast<int>(Idkind::tshell)},
    {"PART", "*SET_PART_LIST", nullptr, true, 0},
    {"NODEID", "*SET_NODE_LIST", nullptr, true, 0},
};

const Kinddef* kinddef(std::string_view kind) {
  for (const Kinddef& k : kinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

// The members' identifiers joined by commas (as the laid-out card packs),
// formatted straight into one line.
void membercard() {
  if (pending.count == 0) return;
  const Kinddef* k = kinddef(pending.kind);
  const bool ids = k != nullptr && k->idkind != 0;
  char line[8 * (introom + 1)];
  char* q = line;
  for (int c = 0; c < pending.count; ++c) {
    if (c > 0) *q++ = ',';
    const hxint m = pending.member[c];
    q = putint(q, ids ? deckid(static_cast<Idkind>(k->idkind), m) : m);
  }
  deckput(std::string_view(line, static_cast<std::size_t>(q - line)));
  pending.count = 0;
}

// A numerically named set's number: the digits at the start of its first
// eight characters (at most eight); -1 for a name that is not an integer.
hxint namenumber(const char* name8) {
  const std::string_view v(name8, 8);
  if (v.find_first_not_of(' ') == std::string_view::npos || numclass(name8, 8) != numint) return -1;
  hxint n = 0;
  for (int i = 0; i < 8 && name8[i] >= '0' && name8[i] <= '9'; ++i) n = 10 * n + (name8[i] - '0');
  return n;
}

// An element set's number among the sets of kind k (1 shells, 2 solids, 5
// beams): its numeric name's, or the digits after the prefix of the kind
// ("SH", "BR", "BM") that the keyword reader names the sets of a deck with
// (its shell set 13 "SH13"), so that a set keeps the number a card of the
// deck names it by; -1 for another name.
hxint esetnumber(const char* name8, hxint k) {
  const char* prefix = k == 1 ? "SH" : k == 2 ? "BR" : k == 5 ? "BM" : nullptr;
  if (prefix == nullptr || name8[0] != prefix[0] || name8[1] != prefix[1]) return namenumber(name8);
  char digits[8];
  std::fill(digits, digits + 8, ' ');
  std::copy(name8 + 2, name8 + 8, digits);
  return digits[0] >= '1' && digits[0] <= '9' ? namenumber(digits) : -1;
}

// The title card of a named set (node sets for "NODE", face sets for
// "SEGMENT", element sets otherwise): its description, or else its name
// where the name is no number (a numbered set is named by its card's
// identifier), so that the keyword reader gives the set its name again.
// False for a set of neither.
bool settitle(hxint setno, std::string_view kind, char* text80) {
  char name[8];
  bool described = false;
  hxint number = 0;
  if (kind == "NODE" || kind == "SEGMENT") {
    (kind == "NODE" ? nsetname : fsetname)(setno, name);
    described = (kind == "NODE" ? nsetdesc : fsetdesc)(name, text80);
    number = namenumber(name);
  } else {
    esetname(setno, name);
    described = esetdesc(name, text80);
    number = kind == "SHELL" ? esetnumber(name, 1) : kind == "SOLID" ? esetnumber(name, 2)
             : kind == "BEAM" ? esetnumber(name, 5) : namenumber(name);
  }
  if (described) return true;
  if (number >= 0 || name[0] == ' ') return false;
  std::fill(text80, text80 + 80, ' ');
  std::copy(name, name + 8, text80);
  return true;
}

std::vector<hxint> sortedunique(std::vector<hxint> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The identifier rule of one space: counter c, offset o.
hxint setidin(hxint& c, hxint o, hxint ordinal, const std::vector<hxint>& names,
              hxint numbered) {
  hxint cand = o + c;
  if (names.empty()) {
    ++c;
    return cand;
  }
  if (numbered >= 0) return numbered;
  for (hxint v : names) {
    if (v == cand) {
      ++cand;
      ++c;
    } else if (v > cand) {
      break;
    }
  }
  ++c;
  (void)ordinal;
  return cand;
}

template <class Namefn>
hxint ordinalnumber(hxint ordinal, hxint count, Namefn name) {
  if (ordinal < 1 || ordinal > count - 1) return -1;
  char n8[8];
  name(ordinal + 1, n8);
  return namenumber(n8);
}

// The ordinal that named set n's identifier is asked with: its own, unless
// its name's number is one that a set of its space was written with before
// (given holds those: the sets 5 and 05 would share one identifier) or is 0
// (the sets 0, +7 and -3, by the digits at the start of the name), which no
// card takes and which begins no set; then 0, a generated identifier.
hxint idordinal(hxint n, hxint num, std::set<hxint>& given) {
  if (num < 0) return n - 1;
  return num > 0 && given.insert(num).second ? n - 1 : 0;
}

void setheading(const char* what, const char* name8) {
  kwheading(std::string(what) + std::string(name8, 8));
}

// A face's four corners through the node table, the repeated node moved last.
void segmentnodes(const hxint corners[4], std::span<const hxint> merged, hxint out[4]) {
  hxint c[4];
  for (int q = 0; q < 4; ++q) {
    const hxint i = corners[q];
    c[q] = i >= 1 && i <= static_cast<hxint>(merged.size()) ? merged[static_cast<std::size_t>(i - 1)] : 0;
  }
  const int* order;
  static constexpr int same[4] = {0, 1, 2, 3}, o12[4] = {2, 3, 0, 0}, o14[4] = {1, 2, 3, 3},
                       o23[4] = {3, 0, 1, 1};
  if (c[0] == c[1]) order = o12;
  else if (c[0] == c[3]) order = o14;
  else if (c[1] == c[2]) order = o23;
  else order = same;
  for (int q = 0; q < 4; ++q) out[q] = c[order[q]];
}

// Batches of eight members of a set, with its heading and identifier first.
struct Batchwriter {
  hxint setno;
  std::string_view kind;
  std::vector<hxint> batch;
  bool begun = false;
  template <class Begin>
  void add(hxint m, Begin begin) {
    if (!begun) {
      begin();
      begun = true;
    }
    batch.push_back(m);
    if (batch.size() == 8) {
      setlistcard(0, 0, kind, batch.data(), 8);
      batch.clear();
    }
  }
  void finish() {
    if (!begun) return;
    setlistcard(0, -1, kind, batch.data(), static_cast<hxint>(batch.size()));
  }
};

}  // namespace

void setlistcard(hxint setno, hxint id, std::string_view kind, const hxint* members, hxint n) {
  const Kinddef* k = kinddef(kind);
  if (id > 0) {
    pending.count = 0;
    pending.kind = std::string(kind);
    char title[80];
    if (setno > 0 && k != nullptr && k->titled != nullptr && settitle(setno, kind, title)) {
      deckput(k->titled);
      deckput(std::string_view(title, 80));
    } else {
      deckput(k != nullptr ? k->keyword : "*SET_PART_LIST");
    }
    std::string line;
    intcol(line, id, 8);
    if (k == nullptr || k->zeros) line += " 0. 0. 0. 0.";
    deckpacked(line);
  }
  for (hxint q = 0; q < n; ++q) {
    pending.member[pending.count++] = members[q];
    if (pending.count == 8) membercard();
  }
  if (id < 0) membercard();
}

void segsetcard(hxint setno, hxint id, const hxint nodes[4], const double attrs[4]) {
  if (id < 0) return;
  std::string line;
  if (id > 0) {
    char title[80];
    if (setno > 0 && settitle(setno, "SEGMENT", title)) {
      deckput("*SET_SEGMENT_TITLE");
      deckput(std::string_view(title, 80));
    } else {
      deckput("*SET_SEGMENT");
    }
    intcol(line, id, 8);
  } else {
    for (int q = 0; q < 4; ++q) {
      if (q > 0) line += ' ';
      intcol(line, deckid(Idkind::node, nodes[q]), 8);
    }
  }
  for (int q = 0; q < 4; ++q) {
    line += ' ';
    realfield10(line, attrs[q]);
  }
  deckpacked(line);
}

void segsetzero(hxint id, const hxint nodes[4]) {
  if (id < 0) return;
  std::string line;
  if (id > 0) {
    deckput("*SET_SEGMENT");
    intcol(line, id, 8);
  } else {
    for (int q = 0; q < 4; ++q) {
      if (q > 0) line += ' ';
      intcol(line, deckid(Idkind::node, nodes[q]), 8);
    }
  }
  line += " 0. 0. 0. 0.";
  deckpacked(line);
}

void setcolumncard(hxint id, std::string_view kind, const hxint* members, const double* values,
                   hxint n) {
  auto card = [](hxint first, const double* v) {
    std::string line;
    intcol(line, first, 8);
    for (int q = 0; q < 4; ++q) {
      line += ' ';
      realfield10(line, v[q]);
    }
    deckpacked(line);
  };
  if (id > 0) {
    deckput(kind == "NODE" ? "*SET_NODE_COLUMN" : kind == "PART" ? "*SET_PART_COLUMN" : "*SET_SHELL_COLUMN");
    if (n == 0) {
      card(id, values);
    } else {
      std::string line;
      intcol(line, id, 8);
      line += " 0. 0. 0. 0.";
      deckpacked(line);
    }
  }
  for (hxint i = 1; i <= n; ++i) card(members[i - 1], values + 4 * i);
}

std::vector<hxint> nsetnumnames() {
  std::vector<hxint> v;
  char name[8];
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    nsetname(n, name);
    if (const hxint m = namenumber(name); m >= 0) v.push_back(m);
  }
  return sortedunique(v);
}

std::vector<hxint> fsetnumnames() {
  std::vector<hxint> v;
  char name[8];
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    fsetname(n, name);
    if (const hxint m = namenumber(name); m >= 0) v.push_back(m);
  }
  return sortedunique(v);
}

std::vector<hxint> esetnumnames(hxint k) {
  std::vector<hxint> v;
  if (k != 0 && k != 1 && k != 2 && k != 5) return v;
  char name[8];
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    if (k != 0 && esetroot(n, k) < 0) continue;
    esetname(n, name);
    if (const hxint m = esetnumber(name, k); m >= 0) v.push_back(m);
  }
  return sortedunique(v);
}

hxint nsetid(hxint ordinal, const std::vector<hxint>& names) {
  return setidin(output::setidstate.next[setspace::node], output::idoffsets.nsets, ordinal, names,
                 ordinalnumber(ordinal, setcounts.nnsets, nsetname));
}

hxint fsetid(hxint ordinal, const std::vector<hxint>& names) {
  return setidin(output::setidstate.next[setspace::segment], output::idoffsets.fsets, ordinal, names,
                 ordinalnumber(ordinal, setcounts.nfsets, fsetname));
}

hxint esetid(hxint ordinal, const std::vector<hxint>& names, hxint k) {
  int space = -1;
  switch (k) {
    case 1: space = setspace::shell; break;
    case 2: space = setspace::solid; break;
    case 5: space = setspace::beam; break;
    case 6: space = setspace::tshell; break;
    default: return 0;
  }
  hxint numbered = -1;
  if (ordinal >= 1 && ordinal <= setcounts.nesets - 1) {
    char n8[8];
    esetname(ordinal + 1, n8);
    numbered = space == setspace::tshell ? namenumber(n8) : esetnumber(n8, k);
  }
  return setidin(output::setidstate.next[space], output::idoffsets.esets, ordinal, names, numbered);
}

void nodesetcards(hxint& written, std::span<const hxint> merged, std::vector<hxint>& ids) {
  const std::vector<hxint> names = nsetnumnames();
  std::set<hxint> given;  // the numbers of the numerically named sets written
  const hxint top = merged.empty() ? 0 : *std::max_element(merged.begin(), merged.end());
  // The marks of the nodes a set wrote, cleared after it node by node: a
  // set costs its members, not the mesh.
  std::vector<char> marks(static_cast<std::size_t>(std::max<hxint>(top, 0) + 1), 0);
  std::vector<hxint> marked;
  char name[8];
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    nsetname(n, name);
    if (name[0] == ' ') continue;
    for (const hxint m : marked) marks[static_cast<std::size_t>(m)] = 0;
    marked.clear();
    Batchwriter b{n, "NODE", {}, false};
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) {
      if (node < 1 || node > static_cast<hxint>(merged.size())) continue;
      const hxint m = merged[static_cast<std::size_t>(node - 1)];
      if (m <= 0 || marks[static_cast<std::size_t>(m)] != 0) continue;
      marks[static_cast<std::size_t>(m)] = 1;
      marked.push_back(m);
      b.add(m, [&] {
        ++written;
        const hxint id = nsetid(idordinal(n, namenumber(name), given), names);
        if (static_cast<hxint>(ids.size()) <= n - 1) ids.resize(static_cast<std::size_t>(n), 0);
        ids[static_cast<std::size_t>(n - 1)] = id;
        setheading("Node set ", name);
        setlistcard(n, id, "NODE", nullptr, 0);
      });
    }
    b.finish();
  }
}

void facesetcards(hxint& written, std::span<const hxint> merged) {
  const std::vector<hxint> names = fsetnumnames();
  std::set<hxint> given;  // the numbers of the numerically named sets written
  char name[8];
  const double zeros[4] = {0.0, 0.0, 0.0, 0.0};
  fsetids.assign(static_cast<std::size_t>(std::max<hxint>(setcounts.nfsets, 1) + 1), 0);
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    fsetname(n, name);
    if (name[0] == ' ') continue;
    bool begun = false;
    // The faces of the linear shells and bricks, and those of the 20- and
    // 27-node bricks by their corners (the card's segment); the 8-node
    // shells are not in the deck, nor their faces.
    for (const hxint k : {fkind::shell4, fkind::brick8, fkind::brick20}) {
      const hxint nodeword = k == fkind::shell4 ? 4 : 5;  // a brick face has a second key first
      for (hxint e : fsetentries(n, k)) {
        hxint corners[4], seg[4];
        for (int q = 0; q < 4; ++q) corners[q] = fsetentryword(e, nodeword + q);
        segmentnodes(corners, merged, seg);
        if (!begun) {
          begun = true;
          ++written;
          setheading("Face set ", name);
          const hxint id = fsetid(idordinal(n, namenumber(name), given), names);
          fsetids[static_cast<std::size_t>(n)] = id;
          segsetcard(n, id, seg, zeros);
        }
        segsetcard(0, 0, seg, zeros);
      }
    }
  }
}

void elemsetcards(hxint& written, hxint k) {
  if (k != 1 && k != 5) return;
  const std::vector<hxint> names = esetnumnames(k);
  std::set<hxint> given;  // the numbers of the numerically named sets written
  const std::string_view kind = k == 1 ? "SHELL" : "BEAM";
  char name[8];
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    esetname(n, name);
    if (name[0] == ' ' || esetroot(n, k) < 0) continue;
    Batchwriter b{n, kind, {}, false};
    for (hxint e : esetentries(n, k)) {
      b.add(setkey(esetentryword(e, 1)), [&] {
        ++written;
        const hxint id = esetid(idordinal(n, esetnumber(name, k), given), names, k);
        setheading(k == 1 ? "Shell Element set " : "Beam Element set ", name);
        setlistcard(n, id, kind, nullptr, 0);
      });
    }
    b.finish();
  }
}

void solidsetcards(hxint& written, const std::vector<std::int64_t>& tshellmarks, hxint k) {
  if (k != 2 && k != -2) return;
  const std::vector<hxint> names = esetnumnames(2);
  std::set<hxint> given;  // the numbers of the numerically named sets written
  const bool tshells = k == -2;
  const std::string_view kind = tshells ? "TSHELL" : "SOLID";
  char name[8];
  const hxint bricks = deckmesh().counts.nbrick8;
  // The thick shells among the bricks before each word of the marks (bit k
  // of a word from its highest), so that a brick's ordinal among the solids
  // or the thick shells is a count and not a walk of the bricks before it.
  const std::size_t words = tshellmarks.size();
  std::vector<hxint> before(words + 1, 0);
  for (std::size_t w = 0; w < words; ++w)
    before[w + 1] = before[w] + std::popcount(static_cast<std::uint64_t>(tshellmarks[w]));
  auto marksupto = [&](hxint e) -> hxint {  // thick shells among bricks 1..e
    const auto w = static_cast<std::size_t>((e - 1) / 64);
    if (w >= words) return before[words];
    const auto r = static_cast<unsigned>((e - 1) % 64);
    return before[w] + std::popcount(static_cast<std::uint64_t>(tshellmarks[w]) >> (63 - r));
  };
  // A set's bricks in ascending order, each once: marked in a bit map, then
  // read off it word by word (the map left clear).
  std::vector<hxint> members;
  std::vector<std::uint64_t> setbits(static_cast<std::size_t>((bricks + 63) / 64), 0);
  std::vector<hxint> ordinals20;  // made when a set first holds a 20-node brick
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    esetname(n, name);
    if (name[0] == ' ') continue;
    hxint counts[esetkinds], count = 0;
    esetcount(n, counts);
    members.resize(static_cast<std::size_t>(counts[1]));
    esetmembers(n, 2, members.data(), count, counts[1]);
    std::size_t lo = setbits.size(), hi = 0;
    for (hxint q = 0; q < count; ++q) {
      const hxint e = members[static_cast<std::size_t>(q)];
      if (e < 1 || e > bricks) continue;
      const auto w = static_cast<std::size_t>((e - 1) / 64);
      setbits[w] |= std::uint64_t{1} << ((e - 1) % 64);
      lo = std::min(lo, w);
      hi = std::max(hi, w);
    }
    members.clear();
    for (std::size_t w = lo; w <= hi && w < setbits.size(); ++w) {
      for (std::uint64_t v = setbits[w]; v != 0; v &= v - 1)
        members.push_back(static_cast<hxint>(64 * w) + std::countr_zero(v) + 1);
      setbits[w] = 0;
    }
    Batchwriter b{n, kind, {}, false};
    auto begin = [&] {
      ++written;
      const hxint id = esetid(idordinal(n, tshells ? namenumber(name) : esetnumber(name, 2), given), names, tshells ? 6 : 2);
      setheading(tshells ? "Thick Shell Element set " : "Solid Element set ", name);
      setlistcard(n, id, kind, nullptr, 0);
    };
    for (const hxint e : members) {
      const hxint marked = marksupto(e);
      const bool tshell = marked > (e > 1 ? marksupto(e - 1) : 0);
      if (tshell != tshells) continue;
      const hxint ordinal = tshells ? marked : e - marked;
      b.add(ordinal, begin);
    }
    // The 20- and 27-node bricks follow the 8-node solids, as their cards
    // do: a brick record's solid is the count of the 8-node solids and its
    // ordinal among the records of a material.
    if (!tshells && counts[ekind::brick20 - 1] > 0) {
      if (ordinals20.empty()) ordinals20 = brick20ordinals(deckmesh());
      std::vector<hxint> quad(static_cast<std::size_t>(counts[ekind::brick20 - 1]));
      hxint got = 0;
      esetmembers(n, ekind::brick20, quad.data(), got, counts[ekind::brick20 - 1]);
      quad.resize(static_cast<std::size_t>(got));
      for (const hxint r : sortedunique(std::move(quad)))
        if (r >= 1 && r < static_cast<hxint>(ordinals20.size()) && ordinals20[static_cast<std::size_t>(r)] > 0)
          b.add(bricks + ordinals20[static_cast<std::size_t>(r)], begin);
    }
    b.finish();
  }
}

hxint fsetwrittenid(hxint setno) {
  return setno >= 1 && setno < static_cast<hxint>(fsetids.size()) ? fsetids[static_cast<std::size_t>(setno)] : 0;
}

void setcardsreset() {
  pending = Pending{};
  fsetids.clear();
}

}  // namespace hx
