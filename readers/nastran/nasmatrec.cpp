// What the NASTRAN sweeps share: the material records of the part's
// triples, their fill by material id, the nodes of GRID ids, the local
// systems of the deck's systems and the warning of an element without a
// usable property.
#include <cstdint>
#include <string>

#include "analysis/features/lsystems.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "readers/frame/readframe.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

}  // namespace

void nasmatinit(hxint m) {
  for (hxint w = 1; w <= 175; ++w) setmatreal(m, static_cast<Matreal>(w), w >= 172 && w <= 174 ? 0.0 : unsetreal);
}

hxint nasmaterial(hxint p) {
  Nasstate& n = st();
  const hxint m = n.matbase + p;
  if (m <= n.lastmat) return m;
  if (!raisemaxmatno(m)) return 0;
  for (hxint k = n.lastmat + 1; k <= m; ++k) {
    for (hxint w = 1; w <= matheaderwords; ++w) setmatint(k, static_cast<Matint>(w), 0);
    nasmatinit(k);
    // In the word layout of the NASTRAN materials, which their deck reads.
    setmatowner(k, Outcode::nastran);
  }
  n.lastmat = m;
  return m;
}

hxint nastriplemat(hxint c, hxint b, hxint a) { return nasmaterial(tripfindadd(st().triples, c, b, a)); }

hxint naselemmat(hxint c, hxint pid, bool given, hxint eid) {
  Nasstate& n = st();
  hxint b = pid;
  if (!given) {
    b = 0;
    for (const Idtriple& t : n.triples)
      if (t.first == eid && t.kind == c) b = eid;
  }
  const hxint key = b * 16 + c;
  const auto it = n.elemtriples.find(key);
  if (it != n.elemtriples.end()) return nasmaterial(it->second);
  const hxint p = tripfindadd(n.triples, c, b, 0);
  n.elemtriples.emplace(key, p);
  return nasmaterial(p);
}

bool nasmatfill(hxint mid, hxint type, const std::vector<Naswordval>& values) {
  const Nasstate& n = st();
  bool found = false;
  for (hxint m = n.matbase + 1; m <= n.lastmat; ++m) {
    if (matint(m, Matint::nastid) != mid) continue;
    setmatint(m, Matint::model, type);
    // Of the deck's data, in the layout both NASTRAN decks read.
    setmatint(m, Matint::origin, nasreadorigin);
    for (const Naswordval& v : values) setmatreal(m, static_cast<Matreal>(v.word), v.value);
    found = true;
  }
  return found;
}

hxint nasnode(hxint id, hxint line) {
  const hxint k = nasgrid(id);
  if (k == 0) {
    rdundefnode(id, nasline(line));
    return 0;
  }
  return st().nnode0 + k;
}

hxint naslsys(const Nassys& s, bool search) {
  // The matrix column by column: its rows are the local axes.
  const double origin[3] = {s.w[9], s.w[10], s.w[11]};
  const double m[9] = {s.w[0], s.w[3], s.w[6], s.w[1], s.w[4], s.w[7], s.w[2], s.w[5], s.w[8]};
  hxint k = -1;
  if (search) lsysfind(origin, m, k);
  if (k < 1) lsysadd(origin, m, k);
  return k;
}

bool naswarnwanted() {
  if (st().warnings < naswarnshown) return true;
  // Past those printed a warning is counted for the end of the run alone.
  ++st().warnings;
  countmsg(Msgcount::warning);
  return false;
}

std::string naspropcause(hxint pid, std::string_view kinds) {
  const auto& left = st().propsleft;
  if (const auto it = left.find(pid); it != left.end()) {
    char t[8];
    auto u = static_cast<std::uint64_t>(it->second);
    for (char& c : t) c = static_cast<char>(u & 0xff), u >>= 8;
    return ": its property " + std::to_string(pid) + " is a " + std::string(trimmed(t, 8)) + " entry, which is not read";
  }
  return ": the deck has no " + std::string(kinds) + " of id " + std::to_string(pid);
}

void naspropwarn(std::string_view line1, std::string_view line2) {
  if (st().warnings++ >= naswarnshown) return countmsg(Msgcount::warning);
  putmsgtext(line1);
  if (!line2.empty()) putmsgtext(line2);
}

}  // namespace hx
