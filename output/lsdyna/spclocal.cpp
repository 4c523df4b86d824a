// The local-system constraint cards of the keyword deck: see spclocal.h.
#include "output/lsdyna/spclocal.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"

namespace hx {

namespace {

constexpr hxint localspc = 26;    // nodal condition: constrained in local system word 2
constexpr hxint slideplane = 46;  // sliding on a plane or along a line
constexpr hxint vectorspc = 47;   // constrained in a local vector system

// Record words are integers that may carry the bits of a double, so the bits are reinterpreted and
// not converted.
double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

}  // namespace

// One nonzero word among 4 to 6 is enough; only a system with all three zero counts as undefined.
bool localsysdefined(const Mergedmesh& mesh, hxint s) {
  return mesh.sysword(s, 4) != 0.0 || mesh.sysword(s, 5) != 0.0 || mesh.sysword(s, 6) != 0.0;
}

// The axes lie across the words: local x is words 4, 7, 10 and local y is 5, 8, 11. The card wants
// points, so the origin is added: origin (10, 0, 0) with x axis (0, 1, 0) gives the point (10, 1,
// 0).
void localsyscard(const Mergedmesh& mesh, hxint s, hxint id) {
  auto w = [&](hxint q) { return mesh.sysword(s, q); };
  deckput("*DEFINE_COORDINATE_SYSTEM");
  Cardline().i(id, 5).r(w(1)).r(w(2)).r(w(3)).r(w(1) + w(4)).r(w(2) + w(7)).r(w(3) + w(10)).put();
  Cardline().r(w(1) + w(5)).r(w(2) + w(8)).r(w(3) + w(11)).put();
}

// Adds to lost without resetting it, so the caller must start it at 0.
std::vector<Localspc> localspcs(const Mergedmesh& mesh, hxint& lost) {
  std::vector<Localspc> v;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != localspc) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0) {
      ++lost;
      continue;
    }
    // The flags skip word 6: x, y, z, rx come from words 2 to 5, ry and rz from 7 and 8.
    v.push_back({m, rec[1], {rec[2], rec[3], rec[4], rec[5], rec[7], rec[8]}});
  }
  return v;
}

void spclocalcards() {
  const Mergedmesh& mesh = deckmesh();
  hxint lost = 0;
  const std::vector<Localspc> spcs = localspcs(mesh, lost);
  // With constraints on lost nodes only, the function goes on, so that the warning is still given.
  if (spcs.empty() && lost == 0) return;
  Kwdeck& k = output::kwstate;
  const hxint n = mesh.nsystems;
  kwheading("LOCAL COORDINATE SYSTEMS FOR NODAL CONSTRAINTS");
  kwcomment(19, -1);
  auto defined = [&](hxint s) { return localsysdefined(mesh, s); };
  for (hxint s = 1; s <= n; ++s) {
    // The count advances for undefined systems too, which keeps identifier and system number in
    // step: with system 2 of 3 undefined, the cards take offset + 1 and offset + 3.
    const hxint id = idoffsets.lsys + ++k.csys;
    if (defined(s)) localsyscard(mesh, s, id);
  }
  kwheading("NODAL SINGLE POINT CONSTRAINTS");
  hxint invalid = 0, unwritten = 0;
  for (const Localspc& c : spcs) {
    const hxint s = c.sys;
    // A system that no card defines (beyond the model's, or one it leaves
    // undefined) would be named by the constraint all the same: the
    // constraint is not written.
    if (s < 1 || s > n || !defined(s)) {
      ++invalid;
      ++unwritten;
      continue;
    }
    deckput("*BOUNDARY_SPC_NODE");
    Cardline card;
    card.i(deckid(Idkind::node, c.node)).i(idoffsets.lsys + s, 5);
    for (const hxint f : c.flags) card.i(f, 1);
    card.put();
    // No failure node copies the constraint: failure nodes are not defined.
  }
  if (invalid > 0) putmsgtext(" warning - " + msgi(invalid, 6) + " single point constraints with invalid systems");
  if (unwritten > 0)
    putmsgtext(" warning - " + msgi(unwritten, 8) +
               " single point constraints in local systems the model does not define are not written");
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " local-system constraints on nodes not in the deck are not written");
}

void slideplanecards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  std::vector<hxint> names;
  bool named = false;
  hxint rec[10], lost = 0;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    // A record with no flags set constrains nothing and is passed over before its node could count
    // as lost.
    if ((kind != vectorspc && kind != slideplane) || rec[5] == 0) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0) {
      ++lost;
      continue;
    }
    hxint f[6];
    octunpack6(f, rec[5]);
    if (kind == vectorspc) {
      // Each vector record gets a system of its own, even when two records hold the same vectors.
      const hxint id = idoffsets.lsys + ++k.csys;
      const double z[3] = {real(rec, 2), real(rec, 3), real(rec, 4)};
      const double x[3] = {real(rec, 7), real(rec, 8), real(rec, 9)};
      // y is the cross product z by x: z = (0, 0, 1) and x = (1, 0, 0) give y = (0, 1, 0). The
      // card takes x and y, not z.
      const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
      deckput("*DEFINE_COORDINATE_VECTOR");
      Cardline().i(id).r(x[0]).r(x[1]).r(x[2]).r(y[0]).r(y[1]).r(y[2]).put();
      deckput("*BOUNDARY_SPC_NODE");
      Cardline c;
      c.i(deckid(Idkind::node, m)).i(id);
      for (const hxint d : f) c.i(d, 1);
      c.put();
      continue;
    }
    // Only z fixed: a sliding plane; x and y fixed: a sliding line; other
    // flags write nothing.
    const bool plane = f[0] == 0 && f[1] == 0 && f[2] == 1 && f[3] == 0 && f[4] == 0 && f[5] == 0;
    const bool line = f[0] == 1 && f[1] == 1 && f[2] == 0 && f[3] == 0 && f[4] == 0 && f[5] == 0;
    if (!plane && !line) continue;
    // The set names are gathered once, at the first sliding node, and serve all later ones.
    if (!named) names = nsetnumnames();
    named = true;
    ++k.nodesets;
    const hxint s = nsetid(0, names);
    deckput("*SET_NODE_LIST");
    Cardline().i(s).put();
    Cardline().i(deckid(Idkind::node, m)).put();
    deckput("*BOUNDARY_SLIDING_PLANE");
    // The vector is the plane's normal when the last field is 0 and the line's direction when it
    // is 1.
    Cardline().i(s).r(real(rec, 2)).r(real(rec, 3)).r(real(rec, 4)).i(line ? 1 : 0, 1).put();
  }
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " sliding constraints on nodes not in the deck are not written");
}

}  // namespace hx
