// The node-set command of the merge phase: see nsetcmd.h.
//
// The set is read into a list, the selection gathered as rows in their
// order, and the operator applied to the list, which replaces the set's
// members once the command is complete.
#include "partphase/sets/nsetcmd.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "geometry/curves/curves3d.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/commands/conscmds.h"
#include "partphase/commands/feathooks.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

// The selection: rows in the order met; dedup: "=" enters a row once (as
// "U" does) rather than once for each time it is met.
struct Picked {
  std::vector<hxint> rows;
  bool dedup = true;
};

// The operator applied to the members.
void apply(Setop op, std::vector<hxint>& members, const Picked& p, hxint nrows) {
  std::vector<std::uint8_t> mark(static_cast<std::size_t>(nrows) + 1, 0);
  auto in = [&](hxint r) -> std::uint8_t& { return mark[static_cast<std::size_t>(r)]; };
  switch (op) {
    case Setop::subtract:
    case Setop::intersect: {
      for (const hxint r : p.rows) in(r) = 1;
      const std::uint8_t drop = op == Setop::subtract ? 1 : 0;
      std::erase_if(members, [&](hxint r) { return r < 1 || r > nrows || in(r) == drop; });
      break;
    }
    case Setop::replace:
      members.clear();
      if (!p.dedup) {
        members = p.rows;
        break;
      }
      [[fallthrough]];
    case Setop::unite:
      members.reserve(members.size() + p.rows.size());
      for (const hxint r : members)
        if (r >= 1 && r <= nrows) in(r) = 1;
      for (const hxint r : p.rows)
        if (in(r) == 0) {
          in(r) = 1;
          members.push_back(r);
        }
      break;
    case Setop::append:
      members.insert(members.end(), p.rows.begin(), p.rows.end());
      break;
    default:
      break;
  }
}

bool nodeop(Setop op) {
  return op == Setop::replace || op == Setop::append || op == Setop::unite || op == Setop::subtract ||
         op == Setop::intersect;
}

// "l", "list": merged numbers (plus the offset) as their first rows. A list
// ended by a bad item keeps what was read before it (bad then holds the
// item); false when the command ends.
bool listsel(Setop op, hxint offset, const Setmesh& m, Picked& p, char bad[8], bool& badend) {
  bool refused = false;
  auto take = [&](hxint v) {
    if (!nodeop(op)) {
      refused = true;
      return false;
    }
    const hxint e = satadd(v, offset);
    if (e >= 1 && e <= m.nmerged) p.rows.push_back(m.rep[static_cast<std::size_t>(e - 1)]);
    return true;
  };
  const Listend end = readsetlist("node number", setrangeof(m.nmerged, offset), take, [&](hxint, hxint) {
    // Numbers that name no node are passed over.
    refused = !nodeop(op);
    return !refused;
  }, bad, [&](hxint from, hxint to) {
    p.rows.reserve(p.rows.size() + static_cast<std::size_t>(from < to ? to - from : from - to) + 1);
    return setrunwalk(from, to, take);
  });
  badend = end == Listend::badword;
  return !refused && end != Listend::abandoned;
}

// Every merged number once, as its first row, when the test holds.
void eachmerged(const Setmesh& m, const std::vector<std::uint8_t>& active,
                const std::function<bool(hxint row)>& test, Picked& p) {
  for (hxint g = 1; g <= m.nmerged; ++g) {
    if (!active.empty() && active[static_cast<std::size_t>(g - 1)] == 0) continue;
    const hxint r = m.rep[static_cast<std::size_t>(g - 1)];
    if (test(r)) p.rows.push_back(r);
  }
}

bool surfsel(const Setmesh& m, Picked& p) {
  hxint s = 0;
  double t = 0.0;
  if (!readsetsurface(s) || !readsettol(t)) return false;
  const std::vector<std::uint8_t> near = nearrows(m, s, t);
  eachmerged(m, {}, [&](hxint r) { return near[static_cast<std::size_t>(r)] != 0; }, p);
  return true;
}

bool curvesel(const Setmesh& m, Picked& p) {
  hxint c = 0;
  double t = 0.0;
  if (!readsetcurve(" curve number:", c) || !readsettol(t)) return false;
  const std::vector<double> pts = crv3dpoints(c);
  eachmerged(m, activemerged(m), [&](hxint r) { return curvedist(pts, m.at(r)) <= t; }, p);
  return true;
}

// "mt": the nodes of the elements of material mat (their centres too),
// once for each element that holds them.
bool matsel(const Setmesh& m, Picked& p) {
  hxint mat = 0;
  if (!readintval(" material number:", mat)) return false;
  if (mat < 1 || mat > matnums.maxmatno) {
    inputerrtext(" error - illegal material number - no nodes found", 1);
    return false;
  }
  p.dedup = false;
  if (!setmatshown(mat)) return true;
  // 2-node beams (their two ends, not the orientation node), 3-node beams,
  // linear shells and bricks, quadratic shells and bricks.
  for (const hxint k : {5, 6, 1, 2, 3, 4}) {
    if (!setclasson(k)) continue;
    setelems(k, m, [&](const Setelem& e) {
      if (e.mat != mat || !setpartshown(e.part)) return;
      seteachnode(e, [&](hxint r) {
        if (r >= 1 && r <= m.n) p.rows.push_back(r);
      });
    });
  }
  return true;
}

// The kinds of nodal condition records of each condition word.
struct Condword {
  const char* word;
  std::array<hxint, 3> kinds;  // -1 unused
};
constexpr Condword condwords[] = {
    {"fc", {0, -1, -1}},   {"fd", {1, -1, -1}},  {"fv", {2, -1, -1}},   {"ft", {3, -1, -1}},
    {"tm", {4, -1, -1}},   {"sw", {5, -1, -1}},  {"v", {8, -1, -1}},    {"npb", {11, -1, -1}},
    {"acc", {20, -1, -1}}, {"fa", {23, -1, -1}}, {"mp", {24, -1, -1}},  {"mom", {25, -1, -1}},
    {"lb", {26, -1, -1}},  {"ve", {27, -1, -1}}, {"te", {30, -1, -1}},  {"tepro", {48, -1, -1}},
    // The sliding-interface nodes of the part phase and of the merge phase.
    {"si", {41, 43, 44}},
};

// A number read after the condition word; below 1 refused with text.
bool positive(std::string_view prompt, std::string_view text, hxint& v) {
  if (!readintval(prompt, v)) return false;
  if (v < 1) {
    inputerrtext(text, 1);
    return false;
  }
  return true;
}

// "load": the nodes with nodal conditions of a word, or with constraint
// codes ("b"; "all" with no load curve also takes every constrained node).
bool condsel(const Setmesh& m, Picked& p) {
  char w[8];
  if (readword(" type of nodal load or condition:", w) != Status::ok) return false;
  hxint lc = 0;
  if (wordin(w, {"fc", "fd", "fv", "ft", "acc", "all", "mom", "tepro"})) {
    if (!readintval(" load curve or case number:", lc)) return false;
    if (lc < 0 || lc > feathooks.lccount()) {
      putmsgtext(" warning - load curve number " + fmti(lc, 8) + " out of range");
      lc = std::max<hxint>(lc, 0);
    }
    if (lc > 0 && !feathooks.lcdefined(lc)) putmsgtext(" warning - load curve " + fmti(lc, 8) + " not defined");
  } else if (wordis(w, "sw")) {
    if (!positive(" stone wall number:", " error - stone wall number must be positive", lc)) return false;
  } else if (wordis(w, "lb")) {
    if (!positive(" local coordnate system number:", " error - local coordnate system number must be positive", lc))
      return false;
  } else if (wordis(w, "si")) {
    if (!positive(" sliding interface number:", " error - sliding interface number must be positive", lc)) return false;
    char s[8];
    if (readword(" slave (s):", s) != Status::ok) return false;
    if (!wordin(s, {"s", "slave"})) {
      inputerrtext(" error - sliding interface must be positive", 1);
      return false;
    }
  }
  const bool all = wordis(w, "all");
  p.dedup = false;
  if (wordis(w, "b") || (all && lc == 0)) {
    hxint flags[6] = {1, 1, 1, 1, 1, 1};
    if (!all) {
      hxint setid = 0, status = 0;
      std::fill(flags, flags + 6, 3);
      readbcflags(flags, setid, status);
      if (status != 0) return false;
    }
    // The codes of the rows merged into one number combined, the larger
    // digit of each place; the table itself is left as it is.
    std::vector<hxint> code(static_cast<std::size_t>(m.nmerged), 0);
    for (hxint r = 1; r <= m.n; ++r) {
      const hxint g = m.mergedof(r);
      if (g < 1) continue;
      hxint& c = code[static_cast<std::size_t>(g - 1)];
      const hxint own = waint(wa::work7, nodecolpos(m.n, Nodecol::code, r));
      hxint out = 0;
      for (int d = 5; d >= 0; --d) out = 8 * out + std::max((c >> (3 * d)) & 7, (own >> (3 * d)) & 7);
      c = out;
    }
    eachmerged(m, {}, [&](hxint r) {
      const hxint c = code[static_cast<std::size_t>(m.mergedof(r) - 1)];
      if (all) return c != 0;
      for (int d = 0; d < 6; ++d)
        if (flags[d] != 3 && flags[d] != ((c >> (3 * d)) & 1)) return false;
      return true;
    }, p);
    if (!all) return true;
  }
  const Condword* cw = nullptr;
  for (const Condword& c : condwords)
    if (wordis(w, c.word)) cw = &c;
  if (cw == nullptr && !all) {
    inputerrtext(" error - illegal nodal load or condition", 1);
    return false;
  }
  const std::vector<std::uint8_t> active = activemerged(m);
  const hxint count = scrstate.nc.count;
  scrncrew();
  hxint rec[10];
  for (hxint q = 1; q <= count; ++q) {
    scrncget(rec);
    const hxint node = rec[Ncw::node], kind = rec[Ncw::kind];
    if (!isnoderecord(kind, node) || node < 1 || node > m.n) continue;
    if (lc != 0 && rec[1] != lc) continue;
    if (!all && std::find(cw->kinds.begin(), cw->kinds.end(), kind) == cw->kinds.end()) continue;
    if (all && kind < 0) continue;  // a removed condition
    const hxint g = m.mergedof(node);
    if (g < 1 || active[static_cast<std::size_t>(g - 1)] == 0) continue;
    p.rows.push_back(node);
  }
  return true;
}

}  // namespace

std::string_view nodecondword(hxint kind) {
  for (const Condword& c : condwords)
    for (const hxint k : c.kinds)
      if (k == kind) return c.word;
  return {};
}

void nsetcmd() {
  char name[8], opw[8], kind[8];
  if (readcaseword(" name of the set:", name) != Status::ok || readword(" set operator:", opw) != Status::ok ||
      readword(" type of node selection:", kind) != Status::ok)
    return;
  hxint offset = 0;
  if (wordis(kind, "offset")) {
    if (!readintval(" node offset:", offset) || readword(" type of node selection:", kind) != Status::ok) return;
  }
  const Setop op = setopof(opw);
  hxint t = 0, status = 0;
  nsetfind(std::string_view(name, 8), t, status);
  std::vector<hxint> members = nsetmembers(std::string_view(name, 8));
  // Another set's members need only the count of rows, not the table; a
  // list the merged numbers, not the coordinates.
  const bool byset = wordin(kind, {"s", "set"});
  Setmesh m;
  if (byset) m.n = setmeshrows();
  else if (wordin(kind, {"l", "list"})) m = setmeshnumbers();
  else m = setmesh();
  Picked p;
  if (byset) {
    char second[8];
    if (readcaseword(" name of the second set:", second) != Status::ok) return;
    if (!nodeop(op)) return seterrword(opw, " is an illegal set operator");
    hxint s = 0;
    nsetfind(std::string_view(second, 8), s, status);
    // "=" empties the set before it takes the second one's members: a set
    // given itself ends empty.
    p.rows = nsetmembers(std::string_view(second, 8));
    // A misspelt name makes an empty set: said, then applied as any set.
    if (p.rows.empty()) putmsgtext(" warning - node set is empty");
    if (op == Setop::replace && s == t) p.rows.clear();
    p.dedup = false;
  } else if (wordin(kind, {"l", "list"})) {
    char bad[8];
    bool badend = false;
    if (!listsel(op, offset, m, p, bad, badend)) {
      if (!nodeop(op)) return seterrword(opw, " is an illegal set operator");
      // The input ended within the list: the nodes read so far are in the
      // set for the operators that append as they read; "-" and "^" only
      // marked theirs, and no keep step runs.
      if (op == Setop::replace || op == Setop::append || op == Setop::unite) {
        apply(op, members, p, m.n);
        nsetreplace(t, members);
      }
      return;
    }
    if (badend) {
      apply(op, members, p, m.n);
      nsetreplace(t, members);
      return setbadterm(bad);
    }
  } else if (wordin(kind, {"surface", "srf", "surf"})) {
    if (!surfsel(m, p)) return;
  } else if (wordin(kind, {"curve", "crv"})) {
    if (!curvesel(m, p)) return;
  } else if (wordis(kind, "mt")) {
    if (!matsel(m, p)) return;
  } else if (wordis(kind, "load")) {
    if (!condsel(m, p)) return;
  } else {
    return seterrword(kind, " is an illegal set option");
  }
  // Any other operator selects nothing and changes nothing.
  if (!nodeop(op)) return;
  apply(op, members, p, m.n);
  nsetreplace(t, members);
}

}  // namespace hx
