// Conditions on elements at the merge prompt: see elemcondcmd.h.
#include "merge/conditions/elemcondcmd.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "partphase/commands/exprcmds.h"
#include "partphase/endsteps/centroids.h"
#include "partphase/sets/esetconds.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

hxint bits(double v) { return std::bit_cast<hxint>(v); }

void putrecord(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// The store's element kinds read here.
constexpr hxint shellkind = ekind::shell4, brickkind = ekind::brick8, beamkind = ekind::beam2;

// The members of kind k of set `set` as marks by element number (from 1)
// over the count elements of the kind; numbers outside 1..count are not
// marked.
std::vector<std::uint8_t> marks(hxint set, hxint k, hxint count) {
  std::vector<std::uint8_t> m(static_cast<std::size_t>(count) + 1, 0);
  for (const hxint e : esetkindmembers(set, k))
    if (e >= 1 && e <= count) m[static_cast<std::size_t>(e)] = 1;
  return m;
}

// Calls f(number, element) for every marked real element of kind k, the
// records as they are stored (a brick's nodes in the order the part wrote
// them, not turned by the orientation check).
template <class F>
void markedelems(hxint k, const std::vector<std::uint8_t>& m, F f) {
  const Setmesh asstored;
  setelems(k, asstored, [&](const Setelem& e) {
    if (e.number < static_cast<hxint>(m.size()) && m[static_cast<std::size_t>(e.number)] != 0) f(e);
  });
}

// " type of element specification:" ("set" or "s") and " element set
// name:"; false after an error, which is reported, or the end of input.
bool readsetspec(char name[8]) {
  char w[8];
  if (readword(" type of element specification:", w) != Status::ok) return false;
  if (!wordin(w, {"set", "s"})) {
    inputerrtext(" error - illegal element specification");
    return false;
  }
  return readcaseword(" element set name:", Wordspan(name, 8)) == Status::ok;
}

// The merged node table's coordinate columns by row.
struct Coords {
  const std::int64_t* t = nullptr;
  hxint n = 0;
  Coords() : n(mesh.nnode) {
    if (n > 0 && walen(wa::work7) >= nodecols * n) t = wordptr(wabase(wa::work7));
  }
  bool ok() const { return t != nullptr; }
  Realarr col(int a) const { return Realarr(t + nodecolpos(n, coordcol(a), 1) - 1); }
};

// A node word that is a row of the table.
bool rows(const Coords& c, const hxint* nodes, int count) {
  for (int q = 0; q < count; ++q)
    if (nodes[q] < 1 || nodes[q] > c.n) return false;
  return true;
}

}  // namespace

void deformcmd() {
  char t[8];
  if (readword(" type selection:", t) != Status::ok) return;
  hxint beam = 0;
  char name[8];
  if (wordis(t, "beam")) {
    if (!readintval(" beam element number:", beam)) return;
  } else if (wordis(t, "eset")) {
    if (readcaseword(" element set name:", name) != Status::ok) return;
  } else {
    return inputerrtext(" error - illegal option");
  }
  hxint id = 0;
  double d = 0.0;
  if (!readintval(" set id #:", id) || !readrealval(" deformation:", d)) return;
  if (id < 0) return inputerrtext(" error - load curve/set id number must be non-negative");
  auto put = [&](hxint e) {
    const hxint rec[10] = {e, id, 0, 0, 0, bits(d), nckind::beamdeform, 0, 0, 0};
    putrecord(rec);
  };
  if (wordis(t, "beam")) {
    if (beam < 1 || beam > mesh.nbeam2) return inputerrtext(" error - illegal beam element number");
    return put(beam);
  }
  hxint set = 0;
  const bool named = esetnamed(std::string_view(name, 8));
  esetfind(std::string_view(name, 8), set);
  const std::vector<hxint> beams = esetkindmembers(set, beamkind);
  for (const hxint e : beams) put(e);
  if (beams.empty() && named) putmsgtext(" warning - no beams elements found in the set");
}

void epbcmd() {
  char name[8];
  if (!readsetspec(name)) return;
  hxint set = 0;
  const bool named = esetnamed(std::string_view(name, 8));
  esetfind(std::string_view(name, 8), set);
  if (!named || esetnonein(set, {beamkind, shellkind, brickkind}, "beam, shell or brick")) return;
  auto put = [](hxint e, hxint mat, hxint kind) {
    const hxint rec[10] = {e, mat, 0, 0, 0, 0, kind, 0, 0, 0};
    putrecord(rec);
  };
  if (mesh.nbeam2 > 0)
    markedelems(beamkind, marks(set, beamkind, mesh.nbeam2),
                [&](const Setelem& e) { put(e.number, e.mat, nckind::beamhist); });
  if (mesh.nshell4 > 0)
    markedelems(shellkind, marks(set, shellkind, mesh.nshell4),
                [&](const Setelem& e) { put(e.number, e.mat, nckind::shellhist); });
  if (mesh.nbrick8 > 0)
    markedelems(brickkind, marks(set, brickkind, mesh.nbrick8),
                [&](const Setelem& e) { put(e.number, e.mat, nckind::solidhist); });
}

void vhgcmd() {
  char name[8];
  if (!readsetspec(name)) return;
  hxint lc = 0;
  if (!readintval(" load curve #:", lc)) return;
  if (lc < 0) return inputerrtext(" error - load curve/set id number must be non-negative");
  if (lc != 0 && !lcdefined(lc)) putmsgtext(" warning - load curve " + fmti(lc, 8) + " not defined");
  static constexpr char names[] = "x       y       z       ";
  Exprcode code;
  hxint st = 0;
  exprcheck(names, 3, code, st);
  if (st != 0) return;
  hxint set = 0;
  const bool named = esetnamed(std::string_view(name, 8));
  esetfind(std::string_view(name, 8), set);
  if (!named || esetnonein(set, {shellkind, brickkind}, "shell or brick")) return;
  const Coords c;
  if (!c.ok()) return;
  const Realarr x = c.col(0), y = c.col(1), z = c.col(2);
  auto put = [&](hxint e, hxint death, double cx, double cy, double cz) {
    double v = 0.0;
    expreval(v, cx, cy, cz, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, code.ops, code.consts, code.nops);
    const hxint rec[10] = {e, lc, bits(v), 0, 0, 0, nckind::heatgen, 0, death, 0};
    putrecord(rec);
    meshadd(&Meshcounts::nelcond);
  };
  if (mesh.nshell4 > 0)
    markedelems(shellkind, marks(set, shellkind, mesh.nshell4), [&](const Setelem& s) {
      const hxint e = s.number, *n = s.nodes;
      double p[3] = {0.0, 0.0, 0.0};
      if (n[3] == 0) {
        // A triangle (corner 4 is 0): the mean of its corners.
        if (!rows(c, n, 3)) return;
        for (int q = 0; q < 3; ++q) {
          p[0] += x(n[q]) / 3.0;
          p[1] += y(n[q]) / 3.0;
          p[2] += z(n[q]) / 3.0;
        }
      } else {
        if (!rows(c, n, 4)) return;
        // The solid that stands for the shell is a quarter of its size thick.
        shellcentroid(0, x, y, z, n, p[0], p[1], p[2], 0.25);
      }
      put(e, -e, p[0], p[1], p[2]);
    });
  if (mesh.nbrick8 > 0)
    markedelems(brickkind, marks(set, brickkind, mesh.nbrick8), [&](const Setelem& b) {
      if (!rows(c, b.nodes, 8)) return;
      double p[3];
      hexcentroid(0, x, y, z, b.nodes, p[0], p[1], p[2]);
      put(b.number, b.number, p[0], p[1], p[2]);
    });
}

}  // namespace hx
