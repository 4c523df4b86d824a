// Constraints, rigid bodies and constraint equations: see constraints.h.
//
// Every command reads its whole input before anything is stored, and a
// node named by number must exist: an equation is never stored half made
// or with a node outside the merged mesh.
#include "merge/conditions/constraints.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/tiedpairs.h"
#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/conditions/pointwords.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Records are walked in steps of ten words, so whatever is appended to nodecond must be a multiple
// of this long, or later units are read out of step.
constexpr hxint unitwords = 10;
constexpr hxint mpckind = 30, rigidkind = 31;

// The old length is taken before the array grows, and the words go in after it: w counts from 0,
// the array from 1.
void appendwords(hxint array, const std::vector<hxint>& w) {
  const hxint at = walen(array);
  waensure(array, at + static_cast<hxint>(w.size()));
  for (std::size_t k = 0; k < w.size(); ++k) wasetint(array, at + 1 + static_cast<hxint>(k), w[k]);
}

// The node set of an "mpc" or a "rigid" is the one of its name when the
// deck is written (a set made after it is its set): the name is kept, packed
// in one word, beside the number of the set it names now (0, none made, when
// none does).
hxint setnumber(const char* name) { return nsetlookup(std::string_view(name, 8)); }
hxint packedset(const char* name) {
  hxint w = 0;
  packtext(name, 8, &w, 1);
  return w;
}

// The callers take 0 as an unknown word and otherwise use the result minus 1 as an index into six
// flags.
hxint dof(const char* w) {
  static constexpr Wordcode<hxint> dofs[] = {{"dx", 1}, {"dy", 2}, {"dz", 3}, {"rx", 4}, {"ry", 5}, {"rz", 6}};
  return wordcode(w, dofs);
}

// The first row of merged number k (0: none, also outside 1..the count of
// merged numbers).
hxint rowof(hxint k) { return k <= parmget(parm::lastnode) ? mrgfirstrow(k) : 0; }

constexpr const char* mpceoption = " error - illegal Multiple Boundary Constraint Equation option";

}  // namespace

void mpccmd() {
  char name[8];
  if (readcaseword(" node set name:", name) != Status::ok) return;
  hxint f[6] = {0, 0, 0, 0, 0, 0}, sid = 0;
  char w[8];
  hxint kind = 0;
  // The word is peeked at, not taken, because the set id is optional: anything other than "sid"
  // must still be there for the option loop below.
  if (peekword(" SID or constraint :", w, kind) != Status::ok) return;
  if (kind == 3 && wordis(w, "sid")) {
    if (readword(" SID or constraint :", w) != Status::ok || !readintval("set ID:", sid)) return;
  }
  for (;;) {
    if (readword(" constraint option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    const hxint d = dof(w);
    if (d == 0) return inputerrtext(" error - illegal boundary constraint option");
    // The flag's place follows from the freedom: "dz" is 3, sets f[2] and ends up in word 5 of the
    // unit. Naming a freedom twice changes nothing.
    f[d - 1] = 1;
  }
  // Exactly one unit of ten words, with the packed name last, where mpclist looks for it.
  appendwords(wa::nodecond, {mpckind, setnumber(name), f[0], f[1], f[2], f[3], f[4], f[5], sid, packedset(name)});
}

void rigidcmd() {
  char name[8];
  if (readcaseword(" node set name:", name) != Status::ok) return;
  // The 26 reals in their order: cid, com (3), trm, lcid, the six
  // inertias, trv (3), rtv (3), rgm.
  double v[20] = {};
  // An option is described by its first slot in v and its prompts, whose number is also the number
  // of reals it takes: "rtv" starts at 15 with three prompts and fills v[15] to v[17].
  struct Opt {
    const char* word;
    int at;
    std::initializer_list<std::string_view> prompts;
  };
  // The slots follow the order in which the record is written below, so moving one means changing
  // the copying loops too. Slots of options not given stay 0.0.
  const Opt opts[] = {
      {"cid", 0, {" Coord. sys. ID for data output:"}},
      {"com", 1, {" X-Center of mass:", " Y-Center of mass:", " Z-Center of mass:"}},
      {"trm", 4, {" Translational mass:"}},
      {"lcid", 5, {" Coord. sys. ID for inertia:"}},
      {"ixx", 6, {" XX-coord inertia tensor:"}},
      {"ixy", 7, {" XY-coord inertia tensor:"}},
      {"ixz", 8, {" XZ-coord inertia tensor:"}},
      {"iyy", 9, {" YY-coord inertia tensor:"}},
      {"iyz", 10, {" YZ-coord inertia tensor:"}},
      {"izz", 11, {" ZZ-coord inertia tensor:"}},
      {"trv", 12, {" x-coord. of trans. velocity:", " y-coord. of trans. velocity:", " z-coord. of trans. velocity:"}},
      {"rtv", 15, {" x-coord. of rotational veloc.:", " y-coord. of rotational veloc.:", " z-coord. of rotational veloc.:"}},
      {"rgm", 18, {" Rigid body material:"}},
  };
  for (;;) {
    char w[8];
    if (readword(" rigid option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    const Opt* o = nullptr;
    for (const Opt& c : opts)
      if (wordis(w, c.word)) o = &c;
    if (o == nullptr) return inputerrtext(" error - illegal rigid constraint option");
    // Three is the longest prompt list in the table; a longer one needs a larger buffer here.
    double got[3];
    if (!readrealvals(o->prompts, got)) return;
    for (std::size_t k = 0; k < o->prompts.size(); ++k) v[o->at + static_cast<int>(k)] = got[k];
  }
  // The array holds integers, so a real is stored by its bit pattern, not converted: a mass of 2.5
  // would otherwise lose its fraction.
  const auto b = [&](int k) { return std::bit_cast<hxint>(v[k]); };
  // Starting from zeros leaves words 24 to 29 as the padding between the material and the name.
  std::vector<hxint> rec(3 * unitwords, 0);
  rec[0] = rigidkind;
  rec[1] = setnumber(name);
  for (int k = 0; k < 8; ++k) rec[static_cast<std::size_t>(2 + k)] = b(k);
  // The second and third units open with -1 where a kind would stand, so a scan in steps of ten,
  // such as mpclist's, does not take them for constraints of their own. The reals are split around
  // these marks: v[0] to v[7], v[8] to v[16], then v[17] and v[18].
  rec[10] = -1;
  for (int k = 0; k < 9; ++k) rec[static_cast<std::size_t>(11 + k)] = b(8 + k);
  rec[20] = -1;
  rec[21] = b(17);
  rec[22] = b(18);
  rec[29] = packedset(name);
  appendwords(wa::nodecond, rec);
}

void mpclist() {
  // The division drops an incomplete unit at the end, so no read goes beyond the array.
  const hxint units = walen(wa::nodecond) / unitwords;
  bool any = false;
  for (hxint u = 1; u <= units; ++u) {
    const hxint base = unitwords * (u - 1);
    if (waint(wa::nodecond, base + 1) != mpckind) continue;
    const hxint packed = waint(wa::nodecond, base + 10);
    char name[8];
    // The kept name comes first, since the number may be 0 or out of date. A unit without one
    // falls back to the name of its numbered set.
    if (packed != 0) std::memcpy(name, constraintsetname(packed).data(), 8);
    else nsetname(waint(wa::nodecond, base + 2), name);
    // A unit with a blank name is passed over before the heading is printed and does not count, so
    // a list of such units alone still ends in the warning.
    if (wordis(name, "")) continue;
    if (!any) putmsgtext("MPC SET NAME  X-DISP Y-DISP Z-DISP X-ROTA Y-ROTA Z-ROTA");
    any = true;
    std::string line = "  " + std::string(name, 8) + "      ";
    for (hxint k = 0; k < 6; ++k) {
      if (k > 0) line.append("    ");
      line.append(waint(wa::nodecond, base + 3 + k) == 1 ? "Yes" : "No ");
    }
    putmsgtext(line);
  }
  if (!any) putmsgtext(" warning - no multiple point constraints (MPC) defined");
}

void mpcecmd(double& x, double& y, double& z, hxint& code, hxint& status) {
  // Failure is set first so that every early return reports it; only the last line of the function
  // sets 0. The code starts as that of a merged node and changes for the other two kinds.
  status = 1;
  code = -1;
  hxint id = 0;
  if (!readintval("Constraint Equation ID:", id)) return;
  char w[8];
  if (readword(" dependent node option:", w) != Status::ok) return;
  hxint dep = 0;
  if (wordis(w, "n")) {
    hxint k = 0;
    if (!readintval(" dependent node number:", k)) return;
    dep = rowof(k);
    if (dep == 0) return inputerrtext(" error - illegal node number");
  } else if (wordis(w, "pm")) {
    hxint m = 0;
    if (!readintval(" point mass number:", m)) return;
    if (m < 1) return inputerrtext(" error - point mass number must be positive");
    // The length is tested first, so a number beyond the table is not read. The first word of a
    // point mass's record is its node row, and 0 or less there counts as not defined.
    if (walen(wa::ptmass117) < pmasswords * m || waint(wa::ptmass117, pmasswords * (m - 1) + 1) <= 0)
      return putmsgtext(" warning - point mass not defined");
    dep = waint(wa::ptmass117, pmasswords * (m - 1) + 1);
    code = -2;
  } else if (wordin(w, {"rt", "cy", "sp"})) {
    double p[3];
    if (wordis(w, "rt") && !readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return;
    if (wordis(w, "cy") && !readrealvals({" radius:", " angle:", " z-coordinate:"}, p)) return;
    if (wordis(w, "sp") && !readrealvals({" radius:", " first angle:", " second angle:"}, p)) return;
    hxint f[6] = {0, 0, 0, 0, 0, 0};
    for (;;) {
      char fw[8];
      if (readword(" boundary constraint option or ; :", fw) != Status::ok) return;
      if (wordis(fw, ";")) break;
      const hxint d = dof(fw);
      // Unlike in mpccmd, a wrong word here is reported and skipped, and the reading goes on up to
      // ";".
      if (d == 0) {
        inputerrtext(" error - " + std::string(fw, 8) + " is an illegal boundary condition flag");
        continue;
      }
      f[d - 1] = 1;
    }
    octpack6(f, code);
    if (wordis(w, "cy")) {
      pol2cartip(p[0], p[1]);
      lcstoglobal(p[0], p[1], p[2]);
    } else if (wordis(w, "sp")) {
      sph2cart1(p[0], p[1], p[2]);
    }
    // The point and the code are handed back before the rest of the equation is read, so they may
    // be set although the command fails later. The caller has to test status before adding the
    // node.
    x = p[0];
    y = p[1];
    z = p[2];
    // The node does not exist yet, so its row is foretold as the next free one: with 500 nodes the
    // equation stores 501. The caller must add this node before any other, or the equation names
    // the wrong row.
    dep = mesh.nnode + 1;
  } else {
    return inputerrtext(mpceoption);
  }
  if (readword(" DOF:", w) != Status::ok) return;
  const hxint depdof = dof(w);
  if (depdof == 0) return inputerrtext(mpceoption);
  double c0 = 0.0;
  // The constant term is optional. When "c0" is found, the next word is read into the same w, so
  // the tests below see the equation type in both cases.
  if (readword(" c0 or Equation type:", w) != Status::ok) return;
  if (wordis(w, "c0")) {
    if (!readrealval(" constant term :", c0) || readword("Equation type:", w) != Status::ok) return;
  }
  std::vector<hxint> terms;
  hxint count = 0, type = 0;
  // The first term inherits from the dependent node. With dependent "dx", the answers ";", "dy",
  // ";" give the freedoms 1, 2, 2.
  hxint last = depdof;
  // A term's freedom: ";" keeps the one before.
  const auto readdof = [&](hxint& d) {
    char dw[8];
    if (readword(" DOF:", dw) != Status::ok) return false;
    if (wordis(dw, ";")) {
      d = last;
      return true;
    }
    d = dof(dw);
    if (d != 0) return true;
    inputerrtext(mpceoption);
    return false;
  };
  if (wordis(w, "nsets")) {
    type = 1;
    for (;;) {
      char name[8];
      if (readcaseword(" node set name or ; :", name) != Status::ok) return;
      if (wordis(name, ";")) break;
      hxint d = 0;
      if (!readdof(d)) return;
      hxint packed = 0;
      packtext(name, 8, &packed, 1);
      // The set is not looked up here, so it may be made later. The middle word is always 0 and
      // keeps the term three words long.
      terms.insert(terms.end(), {packed, 0, d});
      last = d;
      ++count;
    }
  } else if (wordis(w, "nlists")) {
    type = 2;
    // The outer loop takes one term a turn, the inner one its nodes up to ";". A ";" with no node
    // before it leaves rows empty and ends the equation.
    for (;;) {
      std::vector<hxint> rows;
      for (;;) {
        hxint kind = 0;
        // The next item must be peeked at, because it may be a number or the closing ";", and the
        // two are taken by different readers.
        if (peekword(" node number or ; :", w, kind) != Status::ok) return;
        if (kind == 3) {
          if (readword(" option:", w) != Status::ok) return;
          if (!wordis(w, ";")) return inputerrtext(mpceoption);
          break;
        }
        hxint k = 0;
        if (!readintval(" node number or ; :", k)) return;
        const hxint r = rowof(k);
        if (r == 0) return inputerrtext(" error - illegal node number");
        rows.push_back(r);
      }
      if (rows.empty()) break;
      hxint d = 0;
      double weight = 0.0;
      if (!readdof(d) || !readrealval(" weight:", weight)) return;
      // The count leads the term so that a reader can find its end. Rows 12 and 15 with freedom 2
      // give 2, 12, 15, 2 and the weight's bits, five words.
      terms.push_back(static_cast<hxint>(rows.size()));
      terms.insert(terms.end(), rows.begin(), rows.end());
      terms.insert(terms.end(), {d, std::bit_cast<hxint>(weight)});
      last = d;
      ++count;
    }
  } else {
    return inputerrtext(mpceoption);
  }
  std::vector<hxint> rec = {0, count, id, dep, depdof, type};
  rec.insert(rec.end(), terms.begin(), terms.end());
  rec.push_back(std::bit_cast<hxint>(c0));
  // The length is known only now, so word 1 was a placeholder until here. Six leading words, a
  // five-word term and the constant make 12, which is also the step to the next equation.
  rec[0] = static_cast<hxint>(rec.size());
  appendwords(wa::mpcerec, rec);
  status = 0;
}

// Flattens the groups that mpceeach delivers into pairs, repeating the dependent row for each node
// of a group; a group with no nodes makes no call.
void mpceterms(const std::function<void(hxint dep, hxint row)>& f) {
  mpceeach([&](hxint dep, std::span<const hxint> nodes) {
    for (const hxint row : nodes) f(dep, row);
  });
}

}  // namespace hx
