// The section block of a material in the keyword deck: the kind chosen from
// the material's element class and formulation; the solid, SPH, shell and
// thick-shell section cards, the beam section cards with their rule and
// coordinate system checks. The section id is the material number.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/features/intrules.h"
#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

// The models whose records may carry a layup of material angles.
bool axesmodel(hxint m) {
  for (hxint a : {22, 23, 33, 34, 36, 40, 54, 55, 56, 58, 59, 103, 116, 194})
    if (m == a) return true;
  return m >= 41 && m <= 50;
}

// The layup of material l: its layer angles (none for a model without one).
std::vector<double> layup(hxint l, hxint model) {
  if (!axesmodel(model)) return {};
  return matangles(kwhalfup(kww(l, static_cast<hxint>(Matreal::anglepos))));
}

void anglecards(const std::vector<double>& a) {
  const std::size_t n = a.size();
  for (std::size_t k = 0; k < n; k += 8) {
    Cardline c;
    for (std::size_t q = k; q < std::min(k + 8, n); ++q) c.r(a[q]);
    c.put();
  }
}

void rulecheck(hxint l) {
  const double q = kww(l, 16);
  if (!(q < 0.0)) return;
  const hxint rule = kwnearest(-q);
  if (!shellruledefined(rule))
    putmsgtext(" warning - material " + msgi(l, 6) + ", shell integration rule " + msgi(rule, 4) +
               " not defined");
}

void solid(hxint l, hxint e, hxint aet) {
  const bool ale = e == 5 || e == 6 || e == 7 || e == 11 || e == 31 || e == 32;
  deckput(ale ? "*SECTION_SOLID_ALE" : "*SECTION_SOLID");
  if (e == 7 || e == 11 || e == 12) Cardline().i(l).i(e).i(aet).put();
  else Cardline().i(l).i(e).put();
  if (!ale) return;
  Cardline c;
  for (hxint k : {190, 191, 192, 193, 194, 195, 170}) c.r(kww(l, k));
  c.put();
}

// The keyword follows the formulation word, 1.0 the tensor and 2.0 the
// user form; any other value (a formulation given for another element kind)
// writes the plain SPH section, so that the card never lacks its keyword.
void sph(hxint l) {
  const double f = kww(l, 120);
  deckput(f == 1.0 ? "*SECTION_SPH_TENSOR" : f == 2.0 ? "*SECTION_SPH_USER" : "*SECTION_SPH");
  Cardline c;
  c.i(l);
  for (hxint k = 10; k <= 15; ++k) c.r(kww(l, k));
  c.put();
  if (f != 1.0) return;
  Cardline t;
  for (hxint k = 196; k <= 201; ++k) t.r(kww(l, k));
  t.put();
}

void shell(hxint l, hxint model, hxint e, bool imported) {
  const hxint s = kwhalfup(kww(l, 188));
  const bool ale = e == 31 || e == 32 || ((e == 13 || e == 14 || e == 15) && (s == 2 || s == 3));
  std::vector<double> angles = layup(l, model);
  const bool fabric = model == 34 && kwhalfup(kww(l, 50)) >= 3;
  if (fabric) angles.clear();
  const hxint n = static_cast<hxint>(angles.size());
  const hxint icomp = fabric || n >= 1 ? 1 : 0;
  deckput(ale ? "*SECTION_SHELL_ALE" : "*SECTION_SHELL");
  auto nip = [&](Cardline& c) -> Cardline& {
    return n >= 1 ? c.r(static_cast<double>(n)) : c.r(kww(l, 18));
  };
  if (imported) {
    Cardline c;
    c.i(l).i(e);
    for (int k = 0; k < 4; ++k) c.g(0.0);
    c.i(icomp).put();
    Cardline c2;
    for (int k = 0; k < 5; ++k) c2.g(0.0);
    c2.put();
  } else {
    Cardline c;
    c.i(l).i(e).r(kww(l, 17));
    nip(c).r(kww(l, 19)).r(kww(l, 16)).i(icomp);
    if (e >= 13 && e <= 15 && s >= 1 && s <= 3) c.i(s);
    c.put();
    Cardline c2;
    for (hxint k : {10, 11, 12, 13, 14, 186}) c2.r(kww(l, k));
    if (e == 25 || e == 26) c2.r(kww(l, 187));
    c2.put();
  }
  // The layup's angle cards come before the ALE card of an ALE shell.
  if (fabric && !ale) Cardline().r(kww(l, 57)).r(kww(l, 58)).put();
  else if (n >= 1) anglecards(angles);
  if (ale) {
    Cardline c;
    for (hxint k : {190, 191, 192, 193, 189, 194, 195, 170}) c.r(kww(l, k));
    c.put();
  }
  if (!imported) rulecheck(l);
}

void tshell(hxint l, hxint model, hxint e) {
  std::vector<double> angles = layup(l, model);
  const bool fabric = model == 34 && kwhalfup(kww(l, 50)) >= 3;
  if (fabric) angles.clear();
  const hxint n = static_cast<hxint>(angles.size());
  const hxint icomp = fabric || n >= 1 ? 1 : 0;
  deckput("*SECTION_TSHELL");
  Cardline c;
  c.i(l).i(e).r(kww(l, 17));
  if (n >= 1) c.r(static_cast<double>(n));
  else c.r(kww(l, 18));
  c.r(kww(l, 19)).r(kww(l, 16)).i(icomp).put();
  if (n >= 1) anglecards(angles);
  if (fabric) Cardline().r(kww(l, 57)).r(kww(l, 58)).put();
  rulecheck(l);
}

// The beam layouts: card 1 names the material and the formulation written
// (E itself for the general layout); card 2 lists the record words in order,
// each through the 10-column real field.
enum class Beamrule { none, rule, lsys };
struct Beamlayout {
  hxint form;               // the formulation written on card 1 (-1: E)
  bool card1words;          // card 1 goes on with w17, w16 and w19
  std::vector<hxint> words;  // card 2
  Beamrule check;
};

const Beamlayout* beamlayout(hxint e) {
  static const Beamlayout general{-1, true, {10, 11, 12, 13, 14, 15}, Beamrule::rule};
  static const Beamlayout resultant{2, false, {10, 11, 12, 13, 14}, Beamrule::none};
  static const Beamlayout truss{3, true, {10}, Beamrule::rule};
  static const Beamlayout discrete{6, false, {10, 11, 12, 13, 14, 169, 170, 171}, Beamrule::lsys};
  switch (e) {
    case 0: case 1: case 4: case 5: case 9: return &general;
    case 2: return &resultant;
    case 3: return &truss;
    case 6: return &discrete;
    default: return nullptr;
  }
}

// A user rule named by a negative quadrature word must be a beam rule
// number given so far, or a beam section definition of an LS-DYNA shape.
void beamrulecheck(hxint l) {
  const double q = kww(l, 16);
  if (!(q < 0.0)) return;
  const hxint rule = kwnearest(-q);
  const Mergedmesh& mesh = deckmesh();
  const hxint type = rule <= mesh.nbeamsections ? kwhalfup(mesh.beamsection(rule, 57)) : 0;
  const bool shape = (type >= 24 && type <= 30) || type == 34;
  if ((rule <= mesh.nbeamsections && shape) || rule <= intrulemax.beamrule) return;
  putmsgtext(" warning - material " + msgi(l, 6) + ", beam integration rule " + msgi(rule, 4) +
             " not defined");
}

// A discrete beam names its local coordinate system in w12; the gas damper
// and cable models do without one.
void beamlsyscheck(hxint l, hxint model) {
  if (model == 70 || model == 71) return;
  const hxint k = kwhalfup(kww(l, 12));
  if (k == 0) {
    putmsgtext(" warning - material " + msgi(l, 8) + " missing local coordinate system");
  } else if (k < 0 || k > deckmesh().nsystems) {
    putmsgtext(" warning - Local Coordinate System " + msgi(k, 8) + " not");
    putmsgtext(" warning   defined for Discrete Beam Material " + msgi(l, 8));
  }
}

// The beam block; the section id written (l), or 0 for a formulation
// without a layout, which warns since its part then names no section.
hxint beam(hxint l, hxint model, hxint e, bool imported) {
  if (imported) {
    deckput("*SECTION_BEAM");
    Cardline().i(l).i(2).put();
    Cardline c;
    for (int k = 0; k < 5; ++k) c.g(0.0);
    c.put();
    return l;
  }
  const Beamlayout* b = beamlayout(e);
  if (b == nullptr) {
    putmsgtext(" warning - material " + msgi(l, 8) + ", beam formulation " + msgi(e, 4) +
               " has no section layout");
    return 0;
  }
  deckput("*SECTION_BEAM");
  Cardline c1;
  c1.i(l).i(b->form < 0 ? e : b->form);
  if (b->card1words) c1.r(kww(l, 17)).r(kww(l, 16)).r(kww(l, 19));
  c1.put();
  // The discrete card's eight fields may pass column 80 once packed.
  Cardline c2;
  for (hxint k : b->words) c2.r(kww(l, k));
  c2.fit();
  if (b->check == Beamrule::rule) beamrulecheck(l);
  if (b->check == Beamrule::lsys) beamlsyscheck(l, model);
  return l;
}

}  // namespace

void kwshellrulecheck(hxint l) { rulecheck(l); }
void kwbeamrulecheck(hxint l) { beamrulecheck(l); }
void kwbeamlsyscheck(hxint l, hxint model) { beamlsyscheck(l, model); }

std::vector<std::uint8_t> kwbrickorders(const Mergedmesh& mesh) {
  std::vector<std::uint8_t> orders;
  if (mesh.counts.nbrick20 <= 0) return orders;
  auto mark = [&](hxint m, std::uint8_t bit) {
    if (m < 1 || m > mesh.mats.count) return;
    if (orders.size() < static_cast<std::size_t>(m)) orders.resize(static_cast<std::size_t>(mesh.mats.count), 0);
    orders[static_cast<std::size_t>(m - 1)] |= bit;
  };
  if (mesh.counts.nbrick8 > 0) mesh.forbricks8([&](hxint, const Brick8& b) { mark(b.mat, 1); });
  constexpr hxint batch = 1024;
  const hxint total = mesh.counts.brick20recs;
  std::vector<hxint> recs(static_cast<std::size_t>(29 * std::min(batch, std::max<hxint>(total, 1))));
  for (hxint r0 = 1; r0 <= total; r0 += batch) {
    const hxint k = std::min(batch, total - r0 + 1);
    mesh.bricks20(r0, k, recs.data());
    for (hxint q = 0; q < k; ++q) mark(recs[static_cast<std::size_t>(29 * q + Br20w::mat)], 2);
  }
  return orders;
}

hxint kwsection(hxint l, hxint model, bool imported, const std::vector<std::uint8_t>& orders) {
  const hxint h3 = kwh(l, 3);
  const double f = kww(l, 120);
  const bool inrange = f >= 0.0 && f <= 100.0;
  const double a = kww(l, 20);
  const hxint aet = a >= 0.0 && a <= 10.0 ? kwhalfup(a) : 0;
  switch (h3) {
    case 1: tshell(l, model, inrange ? kwhalfup(f) : 1); return l;
    case 3: shell(l, model, inrange ? kwhalfup(f) : 0, imported); return l;
    case 5: sph(l); return l;
    case 2: return beam(l, model, inrange ? kwhalfup(f) : 1, imported);
    default: break;
  }
  // A section given no formulation takes that of its bricks: the
  // constant-stress solid (1) for 8-node ones, the 20-node solid (23) or
  // the 27-node one (24) for a material of quadratic bricks alone. A
  // material of both orders keeps 1, which its quadratic bricks do not take.
  hxint e = inrange ? kwhalfup(f) : 1;
  const std::uint8_t o = l >= 1 && static_cast<std::size_t>(l) <= orders.size() ? orders[static_cast<std::size_t>(l - 1)] : 0;
  if (!inrange && o == 2) e = deckmesh().elemkind == 3 ? 24 : 23;
  if (!inrange && o == 3)
    putmsgtext(" warning - material " + msgi(l, 8) + " holds 8-node and " +
               (deckmesh().elemkind == 3 ? "27" : "20") + "-node bricks: its *SECTION_SOLID takes formulation 1, "
               "which its quadratic bricks do not");
  solid(l, e, aet);
  return l;
}

}  // namespace hx
