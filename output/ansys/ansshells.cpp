// The ANSYS shell elements: see ansshells.h.
#include "output/ansys/ansshells.h"

#include <algorithm>
#include <bit>
#include <string>
#include <type_traits>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/ansys/anstypes.h"
#include "output/cardtext.h"
#include "output/foreignmats.h"

namespace hx {

namespace {

constexpr hxint wdefthick = 227;  // the material's default shell thickness

// The corner thicknesses of a shell record: those measured at its corners'
// merged numbers for a shell built between a surface pair while a part
// built such shells, else the record's own.
void thicknesses(const Mergedmesh& mesh, const hxint* rec, int nodes, int thick, int srfpair, double t[4]) {
  const bool measured = mesh.pernodethick && rec[srfpair] > 0;
  for (int i = 0; i < 4; ++i) {
    // A triangle's fourth corner is its third.
    const hxint node = i == 3 && rec[nodes + 3] == 0 ? rec[nodes + 2] : rec[nodes + i];
    t[i] = measured ? mesh.nodethickness(mesh.nodes.merged(node)) : std::bit_cast<double>(rec[thick + i]);
  }
}
constexpr hxint hdrfamily = 3, hdrorigin = 9, igesorigin = 100, shellfamily = 3;

// One shell element: its corners (and mid-side nodes) as deck indices,
// thicknesses, further real and material; MAT, TYPE, R and REAL where they
// change, then EN.
struct Shellpass {
  Ansdeck& d;
  Warnlimit warnings{}, untyped{};
  Warnlimit misfits{};  // shells of a material whose element type is of another kind
  std::vector<hxint> thickless{};  // materials whose shells have no thickness, said once each
  // The shells of a material angle that the R set in force does not hold
  // (its sixth constant, of IGES-read shells alone, holds the further real
  // it was written with: heldangle).
  hxint anglesleft = 0;
  bool angleheld = false;
  double heldangle = 0.0;

  void element(Anskind kind, hxint r, hxint* c, int count, double t[4], double further, hxint f, double angle) {
    const Mergedmesh& mesh = d.mesh;
    // A material of an element type of another kind (a solid, a beam)
    // takes no shell: the shell is left out, before it takes a number.
    if (hxint own = 0; ansmisfit(d, f, Ansfamily::shell, own)) {
      misfits.warn(f, "materials", ansmisfitwarning("the shell elements", f, own));
      return;
    }
    // No thickness given: the material's default.
    if (std::all_of(t, t + 4, [](double x) { return x == 0.0 || ansunset(x); }))
      std::fill(t, t + 4, mesh.mats.paramword(f, wdefthick));
    anscollapse(c, t, count == 8 ? c + 4 : nullptr);
    // Nor a default: the R command's fields stay empty, never the unset
    // value, as the ABAQUS deck's section stays without a data line.
    if (std::any_of(t, t + 4, [](double x) { return ansunset(x); }) &&
        std::find(thickless.begin(), thickless.end(), f) == thickless.end()) {
      thickless.push_back(f);
      putmsgtext(" warning - shells of material " + msgi(f, 8) + " have no thickness: their R command has no thickness");
    }
    auto real = [](double x) { return ansunset(x) ? std::string() : ansreal(x, 13, 6); };
    const hxint v = d.typeof(f);
    hxint type = v;
    if (mesh.mats.headerword(f, hdrorigin) == igesorigin && mesh.mats.headerword(f, hdrfamily) == shellfamily) {
      type = d.igestype(f);
    } else if (v == 0) {
      untyped.warn(f, "materials", " warning - a shell element of material " + msgi(f, 6) + " has no element type: not written");
      return;
    } else if (v < 0) {
      type = count == 8 ? 281 : 181;
      if (warnings.take(f, "materials")) {
        warnings.say(" warning - material number " + msgi(f, 6) + " not defined" + foreignmat(mesh.mats, f, Outcode::ansys));
        warnings.say(" warning   used first defined element type");
      }
    }
    const hxint number = d.addelement(kind, r);
    // TYPE follows the type itself, not only a change of material: a
    // material's solids and shells of the fallback types differ.
    d.matcards(f, type);
    // An IGES-read shell (SHELL63) holds its further real as the sixth
    // real constant, THETA: where its thicknesses differ, and a 4-node
    // one's material angle where they are equal; a set of another angle
    // (or of none) takes an R set of its own.
    const bool iges = mesh.mats.headerword(f, hdrorigin) == igesorigin;
    const bool equal = t[0] == t[1] && t[1] == t[2] && t[2] == t[3];
    const bool holds = iges && (!equal || (kind == Anskind::shell4 && angle != 0.0 && !ansunset(angle)));
    if (!std::equal(t, t + 4, d.lastreal) || holds != angleheld || (holds && further != heldangle)) {
      std::copy(t, t + 4, d.lastreal);
      const hxint s = d.nexttype();
      angleheld = false;
      if (!holds && equal) {
        deckput("   R," + ansfield(s, 8, "the NSET field", "the R commands") + "," + real(t[0]));
      } else {
        // The set number in five columns, or all its digits past them (a
        // free-format field: never asterisks).
        std::string line = "  R,";
        intcol(line, s, 5);
        for (int i = 0; i < 4; ++i) line += "," + real(t[i]);
        angleheld = holds;
        heldangle = further;
        if (angleheld) line += ",," + ansreal(further, 13, 6);
        deckput(line);
      }
      deckput("   REAL," + ansfield(s, 8, "the NSET field", "the REAL commands"));
    }
    if (angle != 0.0 && !ansunset(angle) && !(angleheld && heldangle == angle)) ++anglesleft;
    std::string line = "    EN," + ansfield(number, 8, "the IEL field", "the EN commands");
    for (int i = 0; i < count; ++i) line += "," + ansfield(c[i] + idoffsets.nodes, 8, "a node field", "the EN commands");
    deckput(line);
  }
};

}  // namespace

void anscollapse(hxint c[4], double t[4], hxint* mid) {
  int distinct = 0;
  for (int i = 0; i < 4; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen |= c[j] == c[i];
    distinct += seen ? 0 : 1;
  }
  if (distinct != 3) return;
  int shift = 0;  // the place that becomes place 1
  if (c[3] == c[0]) shift = 1;
  else if (c[1] == c[2]) shift = 3;
  else if (c[0] == c[1]) shift = 2;
  if (shift == 0) return;
  auto turn = [shift](auto* v) {
    std::remove_reference_t<decltype(*v)> n[4];
    for (int i = 0; i < 4; ++i) n[i] = v[(i + shift) % 4];
    std::copy(n, n + 4, v);
  };
  turn(c);
  if (mid != nullptr) turn(mid);
  if (mid == nullptr || t[1] > 0.0) turn(t);
}

void ansshells(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell4 + mesh.counts.nshell8 <= 0) return;
  Shellpass p{d};
  d.zerowritten(Anskind::shell4, mesh.counts.face4recs);
  d.zerowritten(Anskind::shell8, mesh.counts.face8recs);
  for (hxint r = 1; mesh.counts.nshell4 > 0 && r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    const hxint f = rec[Fc4w::mat];
    if (f <= 0 || rec[Fc4w::kind] < 0) continue;
    d.shellrecs.push_back(r);
    hxint c[4];
    for (int i = 0; i < 4; ++i) c[i] = d.index(rec[Fc4w::nodes + i]);
    if (rec[Fc4w::nodes + 3] == 0) c[3] = c[2];
    double t[4];
    thicknesses(mesh, rec, Fc4w::nodes, Fc4w::thick, Fc4w::srfpair, t);
    const double beta = std::bit_cast<double>(rec[Fc4w::beta]);
    p.element(Anskind::shell4, r, c, 4, t, beta, f, beta);
  }
  for (hxint r = 1; mesh.counts.nshell8 > 0 && r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    const hxint f = rec[Fc8w::mat];
    if (rec[Fc8w::kind] != 0 || f <= 0) continue;
    d.shell8recs.push_back(r);
    hxint c[8];
    for (int i = 0; i < 8; ++i) c[i] = d.index(rec[Fc8w::nodes + i]);
    double t[4];
    thicknesses(mesh, rec, Fc8w::nodes, Fc8w::thick, Fc8w::srfpair, t);
    double further = std::bit_cast<double>(rec[Fc8w::thick + 4]);
    if (ansunset(further)) further = 0.0;
    p.element(Anskind::shell8, r, c, 8, t, further, f, std::bit_cast<double>(rec[Fc8w::beta]));
  }
  if (p.anglesleft > 0)
    putmsgtext(" warning - " + msgi(p.anglesleft, 8) +
               (p.anglesleft == 1 ? " shell's material angle is" : " shells' material angles are") +
               " left out: the ANSYS deck's R command holds the angle of IGES-read shells only");
  if (p.warnings.count() >= 1) p.warnings.closeline(" There are " + msgi(p.warnings.count(), 8) + " 2D element warning conditions");
  p.untyped.close(" There were " + msgi(p.untyped.count(), 8) + " shell elements without an element type");
  p.misfits.close(" warning - " + std::to_string(p.misfits.count()) +
                  " shell elements of materials of element types of other kinds are not written in all");
}

}  // namespace hx
