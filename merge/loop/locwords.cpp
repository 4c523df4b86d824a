// The node location words of the merge phase: see locwords.h.
#include "merge/loop/locwords.h"

#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/tolerance.h"
#include "merge/pictures/viewwords.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/nearelem.h"
#include "partphase/sets/nearnode.h"

namespace hx {

namespace {

void nodemissing(hxint n) { inputerrtext(" error - node " + fmti(n, 8) + " does not exist", 1); }

// The value is taken through the integer argument n, and the real r is only a place for readreal
// to write.
bool readnode(hxint& n) {
  double r = 0.0;
  return readreal(" node number:", r, n) == Status::ok;
}

// The column stride is the full mesh.nnode, so r must be a row of the whole table, 1 to
// mesh.nnode; a is the axis, 0 to 2 for x, y, z.
double coord(hxint r, int a) { return wareal(wa::work7, nodecolpos(mesh.nnode, coordcol(a), r)); }

// The silent form drops only the printed line; the three parameters are stored either way, and a
// refused number leaves them as they were.
void nodcor(bool silent) {
  hxint n = 0;
  if (!readnode(n)) return;
  // A number that no merged node carries is refused, never searched for.
  const hxint r = n >= 1 && n <= parmget(parm::lastnode) ? nodepos(mesh.nnode, n) : 0;
  if (r < 1) {
    nodemissing(n);
    return;
  }
  const double c[3] = {coord(r, 0), coord(r, 1), coord(r, 2)};
  if (!silent) {
    std::string line = " Nodal coordinates are:";
    for (double v : c) line += " " + fmtpe(v, 13, 6);
    putmsgtext(line);
  }
  parmsetr(parm::xprj, c[0]);
  parmsetr(parm::yprj, c[1]);
  parmsetr(parm::zprj, c[2]);
}

// All three coordinates are read before the mesh is touched, so input that breaks off leaves the
// node where it was.
void placenode() {
  const hxint nrows = mesh.nnode;
  hxint n = 0;
  if (!readnode(n)) return;
  if (n < 1 || n > nrows) {
    nodemissing(n);
    return;
  }
  double c[3];
  if (!readviewreal(" x-coordinate:", c[0]) || !readviewreal(" y-coordinate:", c[1]) ||
      !readviewreal(" z-coordinate:", c[2]))
    return;
  // A number can lie within 1 to nrows and still be carried by no row, since merged rows share one
  // number; movenumber then returns false.
  if (!movenumber(n, c)) nodemissing(n);
}

void reference() {
  Massref& m = merge::massref;
  static constexpr std::string_view prompts[3] = {" x-coordinate:", " y-coordinate:",
                                                  " z-coordinate:"};
  for (int a = 0; a < 3; ++a)
    if (!readviewreal(prompts[a], m.p[a])) return;
  // Set last, so that a reference point comes into use only once its three coordinates have been
  // read.
  m.use = 1;
}

}  // namespace

void widenpartbox(hxint r, const double c[3]) {
  const hxint parts = parmget(parm::nparts);
  for (hxint p = 1; p <= parts; ++p) {
    if (r < partint(p, Partint::firstnode) || r > partint(p, Partint::lastnode)) continue;
    for (int a = 0; a < 3; ++a) {
      // Adding the axis to minx or maxx relies on the x, y and z enumerators being consecutive in
      // Partreal.
      const auto lo = static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + a);
      const auto hi = static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + a);
      // The box only grows: with x limits 0 and 2, a node moved to x = 3 gives 0 and 3, and moving
      // it back to 1 leaves them so.
      if (c[a] < partreal(p, lo)) setpartreal(p, lo, c[a]);
      if (c[a] > partreal(p, hi)) setpartreal(p, hi, c[a]);
    }
    return;
  }
}

// One pass with a running count c, which relies on new numbers first appearing in the order 1, 2,
// 3 without gaps. For the column 1, 2, 1, 3 and n = 3, c goes 1, 2, 2, 3 and row 4 is returned.
hxint nodepos(hxint count, hxint n) {
  if (count <= 0 || n < 1) return 0;
  const hxint rows = mesh.nnode;
  hxint c = 0;
  for (hxint r = 1; r <= count; ++r) {
    if (waint(wa::work7, nodecolpos(rows, Nodecol::merged, r)) > c) ++c;
    if (c == n) return r;
  }
  return 0;
}

bool movenumber(hxint n, const double c[3]) {
  Tolstate& t = merge::tolstate;
  const hxint nrows = mesh.nnode;
  bool found = false;
  for (hxint r = 1; r <= nrows; ++r) {
    // The scan goes on after a match, because rows merged together carry the same number and must
    // move together.
    if (waint(wa::work7, nodecolpos(nrows, Nodecol::merged, r)) != n) continue;
    found = true;
    // The array's length serves as the record count: with two records held, the new one is number
    // 3.
    const hxint rec = walen(wa::mergemoved) / movedwords + 1;
    waensure(wa::mergemoved, movedwords * rec);
    wasetint(wa::mergemoved, movedpos(rec, Moved::row), r);
    for (int a = 0; a < 3; ++a) {
      wasetreal(wa::mergemoved, movedpos(rec, static_cast<Moved>(static_cast<hxint>(Moved::oldx) + a)),
                coord(r, a));
      wasetreal(wa::mergemoved, movedpos(rec, static_cast<Moved>(static_cast<hxint>(Moved::newx) + a)),
                c[a]);
      // The table is overwritten only after coord has supplied the old value to the record.
      wasetreal(wa::work7, nodecolpos(nrows, coordcol(a), r), c[a]);
    }
    // A row that the last merge moved onto its representative is put back
    // at the new place, not at where its part had it, when the nodes are
    // merged again.
    for (std::size_t k = 0; k < t.moved.size(); ++k) {
      if (t.moved[k] != r) continue;
      t.oldx[k] = c[0];
      t.oldy[k] = c[1];
      t.oldz[k] = c[2];
    }
    widenpartbox(r, c);
  }
  return found;
}

void locword(Wordview word) {
  if (wordis(word, "nodcor")) nodcor(false);
  else if (wordis(word, "snodcor")) nodcor(true);
  else if (wordis(word, "pn")) placenode();
  else if (wordin(word, {"refe", "referenc"})) reference();
  else if (wordis(word, "cenref")) merge::massref.use = 0;
  else if (wordin(word, {"ajnp", "sajnp"})) {
    hxint number = 0, row = 0, status = 0;
    // The flag is true for the form without the leading "s".
    nearnode(wordis(word, "ajnp"), number, row, status);
    // Only a node found replaces the last one found.
    if (status == 0 && number >= 1) parmset(parm::pickednode, number);
  } else if (wordin(word, {"ajel", "sajel"})) {
    hxint number = 0, status = 0;
    nearelem(wordis(word, "ajel"), number, status);
    // No element found leaves the last one found.
    if (status == 0 && number >= 1) parmset(parm::pickedelem, number);
  }
}

void locwordsreset() { merge::massref = Massref{}; }

}  // namespace hx
