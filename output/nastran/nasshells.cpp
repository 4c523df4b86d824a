// The shell element cards of the NASTRAN deck: see nasshells.h.
#include "output/nastran/nasshells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nastran/nastmats.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

using Field8 = std::array<char, 8>;

Field8 blank8() {
  Field8 f;
  f.fill(' ');
  return f;
}
// A real of card, kept to every figure its 8 columns hold.
Field8 real8(Nasrealrun& run, double v, const char* card) {
  Field8 f;
  run.put(f.data(), v, card);
  return f;
}
Field8 int8(hxint v, std::string_view field, std::string_view card) {
  Field8 f;
  char* e = nasint(f.data(), v, 8, field, card);
  (void)e;
  return f;
}
bool isblank(const Field8& f) { return f == blank8(); }

// The slot whose shell form the shells of property pid take: that of the
// shell property of its number, else of the material of its number (0 for
// none).
hxint formslot(const Mergedmesh& mesh, hxint pid) {
  const hxint s = nasslot(mesh, pid, true);
  return s != 0 ? s : nasslot(mesh, pid, false);
}
double given(double v) { return v == unsetreal ? 0.0 : v; }

// A card: the name, EID, PID, the nodes (I8), then text fields on line 1;
// a second line "+" and 23 blanks with fields when second is true (or "+"
// alone when it holds none). Blanks after the last field are not written.
void shellcard(const char* name, hxint eid, hxint pid, const hxint* g, int n, std::initializer_list<Field8> line1,
               bool second, std::initializer_list<Field8> line2) {
  const hxint offset = idoffsets.nodes;
  std::string line(name, 8);
  char buf[8 * 10];
  if (!nasfits(pid, "PID", name)) return;
  char* p = nasint(buf, eid, 8);
  p = nasint(p, pid, 8);
  for (int k = 0; k < n; ++k) p = nasint(p, offset + g[k], 8);
  line.append(buf, static_cast<std::size_t>(p - buf));
  for (const Field8& f : line1) line.append(f.data(), 8);
  deckput(line);
  if (!second) return;
  line = "+";
  if (line2.size() > 0) line += std::string(23, ' ');
  for (const Field8& f : line2) line.append(f.data(), 8);
  deckput(line);
}

}  // namespace

bool nasshellleft(const Leftelem& e) {
  if (e.kind != Leftkind::shell4) return false;
  hxint rec[17];
  e.mesh.face4(e.record, rec);
  const hxint s = rec[Fc4w::mat] > 0 ? formslot(e.mesh, naspid(e.mesh, rec[Fc4w::mat])) : 0;
  return s != 0 && e.mesh.mats.paramword(s, nastw::propkind) == nastprop::shear;
}

void nasshells(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  Warnlimit warnings;
  hxint noprop = 0;
  std::vector<std::pair<hxint, hxint>> nopropmats;  // their materials, in runs
  auto unpropped = [&](hxint mat) {
    ++noprop;
    if (nopropmats.empty() || nopropmats.back().first != mat) nopropmats.push_back({mat, mat});
    if (nopropmats.size() > 4096) nopropmats = mergedruns(std::move(nopropmats));
  };
  // The identifiers of the shell and composite properties, which have
  // their cards.
  std::vector<hxint> propids;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const hxint model = mesh.mats.header(m, Matint::model);
    if (mesh.mats.owner(m) == Outcode::nastran && (model == nastpshellcode || model == nastpcompcode))
      propids.push_back(mesh.mats.header(m, Matint::nastid));
  }
  propids.insert(propids.end(), d.pshell.begin(), d.pshell.end());
  std::sort(propids.begin(), propids.end());
  Nasrealrun run;
  // The shell form of the property an element names: that of the shell
  // property of its number, else of the material of its number; found again
  // only when the number changes.
  // With it the thickness T of its PSHELL card (0 where it writes none): a
  // corner thickness equal to T is left blank, which NASTRAN reads as T
  // itself, whose 16 columns hold the figures the corner's 8 do not.
  hxint formpid = 0;
  double formof = 0.0, thickof = 0.0;
  auto shellform = [&](hxint pid) {
    if (pid == formpid) return formof;
    formpid = pid;
    const hxint s = formslot(mesh, pid);
    formof = s != 0 ? mesh.mats.paramword(s, nastw::propkind) : 0.0;
    const double t = s != 0 ? mesh.mats.paramword(s, nastw::pshellt) : unsetreal;
    thickof = formof == nastprop::shell && t != unsetreal && t > 0.0 ? t : 0.0;
    return formof;
  };
  auto corner = [&](double t, const char* card) { return t > 0.0 && t != thickof ? real8(run, t, card) : blank8(); };
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && deckstate.failed == 0; ++r) {
    mesh.face4(r, rec);
    const hxint mat = rec[Fc4w::mat];
    if (mat <= 0 || rec[Fc4w::kind] < 0) continue;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = rec[Fc4w::nodes + k] != 0 ? mesh.nodes.merged(rec[Fc4w::nodes + k]) : 0;
    const hxint eid = idoffsets.bricks + ++d.elements;
    // A shell built between a surface pair takes the thicknesses measured
    // at its corners while a part built such shells.
    const bool measured = mesh.pernodethick && rec[Fc4w::srfpair] > 0;
    double t[4];
    for (int k = 0; k < 4; ++k)
      t[k] = measured ? mesh.nodethickness(c[k]) : given(std::bit_cast<double>(rec[Fc4w::thick + k]));
    hxint k = 1;
    for (int q = 1; q < 4; ++q) {
      bool seen = false;
      for (int p = 0; p < q; ++p) seen |= c[p] == c[q];
      k += seen ? 0 : 1;
    }
    const hxint pid = naspid(mesh, mat);
    const double form = shellform(pid);
    // A shear panel is a CSHEAR of four distinct corners: a collapsed one (a
    // triangle of no fourth node too) is left out (nasshellleft), its
    // element number unused.
    if (form == nastprop::shear && (k != 4 || rec[Fc4w::nodes + 3] == 0)) {
      d.nums.shellsleft.push_back(d.elements - d.nums.shellbase);
      continue;
    }
    // The card whose fields these are (the bad shell's too, written as a
    // quadrilateral).
    const bool rform = form == 5.0 || form == 7.0;
    const char* card = k == 3 && c[0] != c[2] && c[1] != c[3] ? (rform ? "CTRIAR" : "CTRIA3") : rform ? "CQUADR" : "CQUAD4";
    const double theta = given(std::bit_cast<double>(rec[Fc4w::beta]));
    const hxint mcid = rec[Fc4w::lsys];
    const double zoffs = given(std::bit_cast<double>(rec[Fc4w::offset]));
    const Field8 thetaf = mcid != 0 ? int8(mcid, "the MCID field", "the shell cards") : theta != 0.0 ? real8(run, theta, card) : blank8();
    const Field8 zoffsf = zoffs != 0.0 ? real8(run, zoffs, card) : blank8();
    Field8 tf[4];
    for (int q = 0; q < 4; ++q) tf[q] = corner(t[q], card);
    if (!std::binary_search(propids.begin(), propids.end(), pid)) unpropped(mat);
    if (k == 4) {
      const bool thick = !isblank(tf[0]) || !isblank(tf[1]) || !isblank(tf[2]) || !isblank(tf[3]);
      if (form == 3.0) shellcard("CSHEAR  ", eid, pid, c, 4, {}, false, {});
      else if (form == 5.0 || form == 7.0) {
        // Its offset after the angle where it has one.
        const bool off = !isblank(zoffsf);
        if (thick && off) shellcard("CQUADR  ", eid, pid, c, 4, {thetaf, zoffsf}, true, {tf[0], tf[1], tf[2], tf[3]});
        else if (thick) shellcard("CQUADR  ", eid, pid, c, 4, {thetaf}, true, {tf[0], tf[1], tf[2], tf[3]});
        else if (off) shellcard("CQUADR  ", eid, pid, c, 4, {thetaf, zoffsf}, false, {});
        else if (form == 7.0 || !isblank(thetaf)) shellcard("CQUADR  ", eid, pid, c, 4, {thetaf}, false, {});
        else shellcard("CQUADR  ", eid, pid, c, 4, {}, false, {});
      } else if (thick) {
        shellcard("CQUAD4  ", eid, pid, c, 4, {thetaf, zoffsf}, true, {tf[0], tf[1], tf[2], tf[3]});
      } else if (form == 6.0) {
        shellcard("CQUAD4  ", eid, pid, c, 4, {}, false, {});
      } else {
        shellcard("CQUAD4  ", eid, pid, c, 4, {thetaf, zoffsf}, false, {});
      }
    } else if (k == 3 && c[0] != c[2] && c[1] != c[3]) {
      // Two neighbours at one node: the triangle of the other three. Two
      // corners across a diagonal make a shell of no area, which no
      // triangle of its corners is: it is bad, as a shell of two corners.
      int pick[3] = {0, 1, 2};
      if (c[0] == c[1]) pick[0] = 1, pick[1] = 2, pick[2] = 3;
      else if (c[2] == c[1]) pick[0] = 0, pick[1] = 2, pick[2] = 3;
      else if (c[3] == c[2]) pick[0] = 0, pick[1] = 1, pick[2] = 3;
      const hxint g[3] = {c[pick[0]], c[pick[1]], c[pick[2]]};
      const bool thick = !isblank(tf[pick[0]]) || !isblank(tf[pick[1]]) || !isblank(tf[pick[2]]);
      const char* name = form == 5.0 || form == 7.0 ? "CTRIAR  " : "CTRIA3  ";
      shellcard(name, eid, pid, g, 3, {thetaf, zoffsf}, thick, {tf[pick[0]], tf[pick[1]], tf[pick[2]]});
    } else {
      warnings.warn(" warning - element number " + msgi(eid, 8) + " is bad");
      const bool thick = !isblank(tf[0]) || !isblank(tf[1]) || !isblank(tf[2]) || !isblank(tf[3]);
      if (thick) {
        shellcard("CQUAD4  ", eid, pid, c, 4, {thetaf, zoffsf}, true, {tf[0], tf[1], tf[2], tf[3]});
      } else {
        shellcard("CQUAD4  ", eid, pid, c, 4, {thetaf, zoffsf}, true, {});
      }
    }
  }
  // The 8-node shells: CQUAD8, or CTRIA6 where two adjacent corners
  // coincide.
  for (hxint r = 1; mesh.counts.nshell8 > 0 && r <= mesh.counts.face8recs && deckstate.failed == 0; ++r) {
    hxint q8[26] = {};
    mesh.face8(r, q8);
    const hxint mat = q8[Fc8w::mat];
    if (q8[Fc8w::kind] != 0 || mat <= 0) continue;
    hxint g[8];
    for (int k = 0; k < 8; ++k) g[k] = q8[Fc8w::nodes + k] != 0 ? mesh.nodes.merged(q8[Fc8w::nodes + k]) : 0;
    const bool measured = mesh.pernodethick && q8[25] > 0;
    double t[4];
    for (int k = 0; k < 4; ++k)
      t[k] = measured ? mesh.nodethickness(g[k]) : given(std::bit_cast<double>(q8[Fc8w::thick + k]));
    int k = 0;
    for (int q = 0; q < 4; ++q) {
      bool seen = false;
      for (int p = 0; p < q; ++p) seen |= g[p] == g[q];
      k += seen ? 0 : 1;
    }
    const hxint eid = idoffsets.bricks + ++d.elements;
    const double zoffs = given(std::bit_cast<double>(q8[22]));
    const hxint pid = naspid(mesh, mat);
    const double form = shellform(pid);
    if (form == nastprop::shear) {
      // A shear panel is a CSHEAR of four corners, of no 8-node form.
      putmsgtext(" error - the 8-node shells of shear panel material " + std::to_string(mat) +
                 " have no element in the NASTRAN deck, whose CSHEAR has four nodes: no deck is written");
      setdeckfailed(1);
      return;
    }
    if (!std::binary_search(propids.begin(), propids.end(), pid)) unpropped(mat);
    // A material of no shell form of its own (no NASTRAN property) takes
    // the plain card, as a 4-node shell's takes CQUAD4.
    const bool plain = form == 2.0 || form == 6.0 || form == 0.0;
    const char* name8 = plain && k == 3 && (g[0] == g[1] || g[1] == g[2] || g[2] == g[3] || g[3] == g[0]) ? "CTRIA6" : "CQUAD8";
    auto r8 = [&](double v) { return real8(run, v, name8); };
    // A corner's thickness: zero included, blank where it is the property's.
    auto t8 = [&](double v) { return thickof > 0.0 && v == thickof ? blank8() : r8(v); };
    // The angle or the material system (the angle 0 when neither is given).
    const double theta = given(std::bit_cast<double>(q8[Fc8w::beta]));
    const hxint mcid = q8[Fc8w::lsys];
    const Field8 thetaf = mcid != 0 ? int8(mcid, "the MCID field", "the shell cards") : r8(theta),
                 zoffsf = zoffs != 0.0 ? r8(zoffs) : blank8();
    // The six nodes and the corners' thicknesses of a triangle, by the
    // first coincident pair of neighbours.
    static constexpr int tri[4][6] = {{0, 2, 3, 5, 6, 7}, {0, 1, 3, 4, 6, 7}, {0, 1, 2, 4, 5, 7}, {0, 1, 2, 4, 5, 6}};
    static constexpr int trit[4][3] = {{0, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    int pair = -1;
    if (g[0] == g[1]) pair = 0;
    else if (g[1] == g[2]) pair = 1;
    else if (g[2] == g[3]) pair = 2;
    else if (g[3] == g[0]) pair = 3;
    auto card = [&](const char* name, const hxint* nodes6, std::initializer_list<hxint> more, std::initializer_list<Field8> fields) {
      std::string line(name, 8);
      char buf[8 * 10];
      if (!nasfits(pid, "PID", name)) return;
      char* p = nasint(buf, eid, 8);
      p = nasint(p, pid, 8);
      for (int q = 0; q < 6; ++q) p = nasint(p, nodes6[q] != 0 ? nodes6[q] + idoffsets.nodes : 0, 8);
      line.append(buf, static_cast<std::size_t>(p - buf));
      deckput(line);
      std::string l2 = "+       ";
      p = buf;
      for (const hxint v : more) p = nasint(p, v != 0 ? v + idoffsets.nodes : 0, 8);
      l2.append(buf, static_cast<std::size_t>(p - buf));
      for (const Field8& f : fields) l2.append(f.data(), 8);
      while (l2.size() > 1 && l2.back() == ' ') l2.pop_back();
      deckput(l2);
    };
    if (plain && k == 3 && pair >= 0) {
      hxint six[6];
      for (int q = 0; q < 6; ++q) six[q] = g[tri[pair][q]];
      card("CTRIA6  ", six, {}, {thetaf, zoffsf, t8(t[trit[pair][0]]), t8(t[trit[pair][1]]), t8(t[trit[pair][2]])});
      continue;
    }
    if (!(plain && k == 4)) {
      warnings.warn(" warning - element number " + msgi(eid, 8) + " is bad");
    }
    card("CQUAD8  ", g, {g[6], g[7]}, {t8(t[0]), t8(t[1]), t8(t[2]), t8(t[3]), thetaf, zoffsf});
  }
  warnings.close("There were " + msgi(warnings.count(), 8) + " shell element warnings");
  if (noprop > 0)
    putmsgtext(" warning - " + std::to_string(noprop) + " shell elements name a material that has no NASTRAN PSHELL or PCOMP card" +
               runsnamed(nopropmats, "material", "materials"));
}

}  // namespace hx
