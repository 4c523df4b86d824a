// The element-set command of the merge phase and "smags": see esetcmd.h.
#include "partphase/sets/esetcmd.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/tokens.h"
#include "partphase/endsteps/centroids.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

constexpr const char* classwords[6] = {"ls", "lb", "qs", "qb", "lbm", "qbm"};
constexpr const char* classwarn[6] = {
    " warning - illegal linear shell element number",    " warning - illegal linear brick element number",
    " warning - illegal quadratic shell element number", " warning - illegal quadratic brick element number",
    " warning - illegal linear beam element number",     " warning - illegal quadratic beam element number"};

hxint tempset() {
  hxint n = 0;
  esetfind("        ", n);
  return n;
}

// What the selections share: the target, the operator word, the temporary
// set of an intersection.
struct Esel {
  hxint t = 0;
  Setop op = Setop::none;
  char opw[8] = {};
  hxint tmp = 0;
  bool refused = false;  // an operator no rule takes, reported
};

// One selected element e of kind k by the operator; false (reported) for
// an operator no rule takes.
bool handle(Esel& s, hxint k, hxint e) {
  switch (s.op) {
    case Setop::subtract: esetdel(s.t, k, e, 1); return true;
    case Setop::intersect:
      if (esetmiss(s.t, k, e, 1) == 0) esetadd(s.tmp, k, e, 1);
      return true;
    case Setop::unite:
    case Setop::replace:
    case Setop::replaceclass: esetadd(s.t, k, e, 1); return true;
    default:
      if (!s.refused) seterrword(s.opw, " is an illegal set operator");
      s.refused = true;
      return false;
  }
}

// An intersection ends with the target a copy of the temporary set.
void finish(const Esel& s) {
  if (s.op == Setop::intersect) esetcopy(s.t, s.tmp);
}

void prepare(Esel& s, hxint k) {
  if (s.op == Setop::replace) esetempty(s.t, 0);
  if (s.op == Setop::replaceclass && k > 0) esetempty(s.t, k);
  if (s.op == Setop::intersect) {
    s.tmp = tempset();
    esetempty(s.tmp, 0);
  }
}

void listsel(Esel& s, hxint k, hxint offset) {
  prepare(s, k);
  const hxint count = setelemcount(k);
  Warnlimit warnings;
  char bad[8];
  const auto warn = [&](hxint v) { Warnlimit::say(classwarn[k - 1] + fmti(satadd(v, offset), 10)); };
  // The operators that add gather the list and add it at once, in its
  // order: the tree the adds one by one would make.
  const bool adds = s.op == Setop::unite || s.op == Setop::replace || s.op == Setop::replaceclass;
  std::vector<hxint> added;
  auto take = [&](hxint v) {
    const hxint e = satadd(v, offset);
    if (e < 1 || e > count) {
      if (warnings.take()) warn(v);
      return true;
    }
    if (adds) {
      added.push_back(e);
      return true;
    }
    return handle(s, k, e);
  };
  const Listend end = readsetlist("element number", setrangeof(count, offset), take, [&](hxint from, hxint to) {
    return setwarnrun(from, to, warnings, false, warn);
  }, bad, [&](hxint from, hxint to) {
    if (adds) added.reserve(added.size() + static_cast<std::size_t>(from < to ? to - from : from - to) + 1);
    return setrunwalk(from, to, take);
  });
  esetaddinorder(s.t, k, added, 1);
  warnings.close(" warning - there were " + msgi(warnings.count(), 8) + " warnings from eset");
  if (end == Listend::abandoned) return;
  finish(s);
  if (end == Listend::badword) setbadterm(bad);
}

// The members of set q of every kind, each entry before its subtrees.
template <class F>
void eachmember(hxint q, F f) {
  for (hxint k = 1; k <= esetkinds; ++k)
    for (const hxint e : esetentries(q, k)) f(k, esetentryword(e, 1));
}

void setsel(Esel& s) {
  char second[8];
  if (readcaseword(" name of the second set:", second) != Status::ok) return;
  hxint q = 0;
  esetfind(std::string_view(second, 8), q);
  // A misspelt name makes an empty set: said, then applied as any set.
  // (Empty when no kind has a root: no member need be counted.)
  if (s.op != Setop::replaceclass && s.op != Setop::none) {
    bool empty = true;
    for (hxint k = 1; k <= esetkinds; ++k) empty = empty && esetroot(q, k) < 0;
    if (empty) putmsgtext(" warning - element set is empty");
  }
  switch (s.op) {
    case Setop::subtract:
      for (hxint k = 1; k <= esetkinds; ++k) esetdelmany(s.t, k, esetkeys(q, k), 0);
      break;
    case Setop::intersect:
      s.tmp = tempset();
      esetempty(s.tmp, 0);
      eachmember(q, [&](hxint k, hxint key) {
        if (esetmiss(s.t, k, key, 0) == 0) esetadd(s.tmp, k, key, 0);
      });
      esetcopy(s.t, s.tmp);
      break;
    case Setop::unite:
      for (hxint k = 1; k <= esetkinds; ++k) esetaddinorder(s.t, k, esetkeys(q, k), 0);
      break;
    case Setop::replace:
      if (q != s.t) esetcopy(s.t, q);
      break;
    default: seterrword(s.opw, " is an illegal set operator"); break;
  }
}

void matsel(Esel& s) {
  hxint mat = 0;
  if (!readintval(" material number:", mat)) return;
  if (mat < 1 || mat > matnums.maxmatno) return inputerrtext(" error - illegal material number - no elements found", 1);
  if (s.op == Setop::replace) esetempty(s.t, 0);
  const Setmesh m;
  for (const hxint k : {5, 1, 2, 6, 3, 4}) {
    const hxint count = setelemcount(k);
    if (count < 1 || !setclasson(k)) continue;
    std::vector<std::int64_t> bits(static_cast<std::size_t>((count - 1) / 64 + 1), 0);
    setelems(k, m, [&](const Setelem& e) {
      if (e.mat != mat || !setpartshown(e.part)) return;
      switch (s.op) {
        case Setop::subtract: esetdel(s.t, k, e.number, 1); break;
        case Setop::intersect:
          bits[static_cast<std::size_t>((e.number - 1) / 64)] |= std::int64_t{1} << ((e.number - 1) % 64);
          break;
        case Setop::unite:
        case Setop::replace: esetadd(s.t, k, e.number, 1); break;
        default: break;
      }
    });
    if (s.op == Setop::intersect) esetandbits(s.t, bits.data(), k);
  }
}

// The point that stands for an element near a surface or a curve: the
// centroid of a shell's or a brick's corners, the middle of a 2-node beam,
// the middle node of a 3-node beam; coordinates of representative rows.
Vec3 refpoint(const Setmesh& m, const Setelem& e) {
  hxint c[8] = {};
  const hxint corners = e.kind == 2 || e.kind == 4 ? 8 : e.kind == 1 || e.kind == 3 ? 4 : e.nn;
  for (hxint q = 0; q < corners; ++q) c[q] = m.repof(e.nodes[q]);
  // A triangle repeats its third corner.
  if (corners == 4 && c[3] == 0) c[3] = c[2];
  const Realarr x(m.x.data()), y(m.y.data()), z(m.z.data());
  Vec3 p{};
  if (corners == 4) shellcentroid(1, x, y, z, c, p.x, p.y, p.z);
  else if (corners == 8) hexcentroid(1, x, y, z, c, p.x, p.y, p.z);
  else if (e.kind == 5) p = 0.5 * (m.at(c[0]) + m.at(c[1]));
  else p = m.at(c[1]);
  return p;
}

void geomsel(Esel& s, bool surface) {
  hxint n = 0, q = 0;
  double t = 0.0;
  if (surface ? !readsetsurface(n) : !readsetcurve(" 3D curve number:", n)) return;
  if (!readsettol(t) || !readintval(" number of nodes:", q)) return;
  if (q < 0 || q > 8) return inputerrtext(" error - nunber of nodes is out of range", 1);
  prepare(s, 0);
  const Setmesh m = setmesh();
  const Srfentry se = surface ? srfentryof(n) : Srfentry{};
  const std::vector<double> pts = surface ? std::vector<double>{} : crv3dpoints(n);
  auto near = [&](Vec3 p) {
    if (!surface) return curvedist(pts, p) <= t;
    const double d2 = surfdist2(se, p);
    return d2 >= 0.0 && d2 <= t * t;
  };
  const bool skipmat2 = codehas(parmget(parm::outcode), Cap::material2kind);
  for (hxint k = 1; k <= 6 && !s.refused; ++k) {
    if (!setclasson(k)) continue;
    setelems(k, m, [&](const Setelem& e) {
      if (s.refused || (skipmat2 && e.mat == 2) || !setpartshown(e.part) || !setmatshown(e.mat)) return;
      bool selected = false;
      if (q == 0) {
        selected = near(refpoint(m, e));
      } else {
        hxint hits = 0;
        for (hxint w = 0; w < e.nn && hits < q; ++w)
          if (const hxint r = m.repof(e.nodes[w]); r > 0 && near(m.at(r))) ++hits;
        selected = hits >= q;
      }
      if (selected) handle(s, k, e.number);
    });
  }
  if (!s.refused) finish(s);
}

}  // namespace

void esetcmd(char name8[8]) {
  std::fill(name8, name8 + 8, ' ');
  char kind[8];
  Esel s;
  if (readcaseword(" name of the set:", std::span<char, 8>(name8, 8)) != Status::ok ||
      readword(" set operator:", s.opw) != Status::ok || readword(" type of element selection:", kind) != Status::ok)
    return;
  hxint offset = 0;
  if (wordis(kind, "offset")) {
    if (!readintval(" element offset:", offset) || readword(" type of element selection:", kind) != Status::ok)
      return;
  }
  esetfind(std::string_view(name8, 8), s.t);
  s.op = setopof(s.opw);
  if (s.op == Setop::append) s.op = Setop::none;
  if (wordis(kind, "mt")) return matsel(s);
  if (wordin(kind, {"surface", "srf", "surf"})) return geomsel(s, true);
  if (wordin(kind, {"curve", "crv"})) return geomsel(s, false);
  if (wordin(kind, {"s", "set"})) return setsel(s);
  for (hxint k = 1; k <= 6; ++k)
    if (wordis(kind, classwords[k - 1])) return listsel(s, k, offset);
  seterrword(kind, " is an illegal set option");
}

std::vector<std::vector<hxint>> elempatches(const std::vector<std::vector<hxint>>& elems, hxint m) {
  const auto ne = elems.size();
  hxint top = 0;
  for (const auto& e : elems)
    for (const hxint g : e) top = std::max(top, g);
  // The elements at each node, counted, summed and filled.
  std::vector<std::size_t> start(static_cast<std::size_t>(top) + 2, 0);
  for (const auto& e : elems)
    for (const hxint g : e) ++start[static_cast<std::size_t>(g) + 1];
  for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
  std::vector<std::size_t> fill(start.begin(), start.end() - 1), at(start.back());
  for (std::size_t e = 0; e < ne; ++e)
    for (const hxint g : elems[e]) at[fill[static_cast<std::size_t>(g)]++] = e;
  std::vector<std::uint8_t> reached(ne, 0);
  std::vector<std::vector<hxint>> out;
  std::vector<std::size_t> stack, patch;
  for (std::size_t first = 0; first < ne; ++first) {
    if (reached[first] != 0) continue;
    reached[first] = 1;
    stack.assign(1, first);
    patch.clear();
    while (!stack.empty()) {
      const std::size_t e = stack.back();
      stack.pop_back();
      patch.push_back(e);
      // A node of one or two elements does not hold elements together.
      for (const hxint g : elems[e]) {
        const std::size_t a = start[static_cast<std::size_t>(g)], b = start[static_cast<std::size_t>(g) + 1];
        if (b - a < 3) continue;
        for (std::size_t j = a; j < b; ++j)
          if (reached[at[j]] == 0) {
            reached[at[j]] = 1;
            stack.push_back(at[j]);
          }
      }
    }
    if (static_cast<hxint>(patch.size()) > m) continue;
    std::sort(patch.begin(), patch.end());
    std::vector<hxint>& p = out.emplace_back();
    for (const std::size_t e : patch) p.push_back(static_cast<hxint>(e) + 1);
  }
  return out;
}

void esetgroups(std::string_view name8, hxint m) {
  hxint t = 0;
  esetfind(name8, t);
  esetempty(t, 0);
  const Setmesh mesh = setmesh();
  std::vector<std::vector<hxint>> elems;
  hxint shells = 0;
  for (const hxint k : {1, 2}) {
    setelems(k, mesh, [&](const Setelem& e) {
      std::vector<hxint>& nodes = elems.emplace_back();
      for (hxint q = 0; q < e.nn; ++q)
        if (const hxint g = mesh.mergedof(e.nodes[q]); g >= 1) nodes.push_back(g);
      std::sort(nodes.begin(), nodes.end());
      nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    });
    if (k == 1) shells = static_cast<hxint>(elems.size());
  }
  // The groups are of linear shells and bricks alone: a mesh of none (of
  // quadratic elements, of beams) gives the set nothing, which is said.
  if (elems.empty())
    putmsgtext(" warning - smags groups 4-node shells and 8-node bricks, of which the mesh has none: element set " +
               std::string(trimmed(name8.data(), name8.size())) + " is left empty");
  for (const auto& p : elempatches(elems, m))
    for (const hxint e : p) esetadd(t, e <= shells ? 1 : 2, e <= shells ? e : e - shells, 1);
}

}  // namespace hx
