// The ABAQUS shell sections and shell elements: see abqshells.h.
#include "output/abaqus/abqshells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/abaqus/abqmaterial.h"
#include "output/abaqus/abqsolids.h"
#include "output/cardtext.h"

namespace hx {

namespace {

// A 4-node face record that is a shell to be written: a material, and a
// word 6 that is not negative.
bool isshell(const hxint rec[17]) { return rec[Fc4w::mat] > 0 && rec[5] >= 0; }
// Its thickness key: minus its section definition when it has one (the
// thickness given at its nodes), else its first corner thickness.
double thickkey(const hxint rec[17]) {
  return rec[16] > 0 ? -static_cast<double>(rec[16]) : std::bit_cast<double>(rec[Fc4w::thick]);
}
bool membrane(hxint code) { return code == 5000 || code == 5010; }

// The names of a formulation code for 4 and 3 corners ("" where none).
struct Shelltype {
  hxint code;
  const char* quad;
  const char* tri;
};
constexpr Shelltype shelltypes[] = {{4000, "S4", "S3"},     {4010, "S4R", "S3R"},   {4020, "S4R5", "S3R"},
                                    {4100, "DS4", "DS3"},   {5000, "M3D4", "M3D3"}, {5010, "M3D4R", "M3D3"}};

std::string shelltype(hxint code, int corners, bool& plain) {
  plain = false;
  for (const Shelltype& t : shelltypes)
    if (t.code == code) return corners == 4 ? t.quad : t.tri;
  plain = true;
  return corners == 4 ? "S4" : "S3";
}

}  // namespace

void abqshellsecs(Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell8 > 0) abqnotbuilt("8-node shell elements");
  if (mesh.counts.nshell4 < 1) return;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (!isshell(rec)) continue;
    const hxint m = rec[Fc4w::mat];
    const double t = thickkey(rec);
    const std::pair<double, hxint> key{t, m};
    if (std::find(d.shellsecs.begin(), d.shellsecs.end(), key) != d.shellsecs.end()) continue;
    d.shellsecs.push_back(key);
    const hxint k = static_cast<hxint>(d.shellsecs.size());
    const hxint code = mesh.mats.header(m, Matint::abqeltype);
    std::string card = membrane(code) ? "*MEMBRANE_SECTION,MATERIAL=M"
                       : t < 0        ? "*SHELL_SECTION,MATERIAL=M"
                                      : "*SHELL_GENERAL_SECTION,MATERIAL=M";
    card += abqint(m, 5) + ",ELSET=SS" + abqint(k, 5) + "M" + abqint(m, 5);
    if (t < 0) card += ",NODAL_THICKNESS";
    abqsectctl(d, 'C', m, card);
    if (t > 0) abqcard(abqreal10(t));
  }
}

void abqshells(Abqdeck& d, hxint m) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell4 < 1) return;
  const hxint bricks = mesh.counts.brick8recs + mesh.counts.brick20recs;
  d.highest = std::max(d.highest, bricks);
  hxint warnings = 0;
  auto warn = [&](const std::string& text) {
    if (++warnings <= 10) putmsgtext(text);
  };
  hxint lastcode = 0, lastcount = 0;
  for (std::size_t e = 0; e < d.shellsecs.size(); ++e) {
    if (d.shellsecs[e].second != m) continue;
    const hxint k = static_cast<hxint>(e) + 1;
    lastcode = 0;
    hxint shell = 0;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      hxint rec[17] = {};
      mesh.face4(r, rec);
      if (!isshell(rec)) continue;
      const hxint number = d.elemnum(Abqkind::shell4, ++shell);
      d.highest = std::max(d.highest, number - idoffsets.bricks);
      if (rec[Fc4w::mat] != m || thickkey(rec) != d.shellsecs[e].first) continue;
      hxint n[4];
      for (int q = 0; q < 4; ++q) n[q] = rec[q] != 0 ? d.index(rec[q]) : 0;
      int corners = 0;
      for (int q = 0; q < 4; ++q) {
        bool seen = false;
        for (int p = 0; p < q; ++p) seen = seen || n[p] == n[q];
        corners += seen ? 0 : 1;
      }
      ++d.matelems;
      if (!d.matwritten) abqmaterial(d, m);
      const hxint code = d.matcode > 0 ? d.matcode : 4010;
      const hxint o = idoffsets.nodes;
      auto line = [&](std::initializer_list<int> q) {
        std::string l = abqint(number, 9);
        for (const int p : q) l += ',' + abqint(n[p - 1] + o, 9);
        abqcard(l);
      };
      auto card = [&](hxint c, int count, const std::string& type) {
        abqcard("*ELEMENT,TYPE=" + type + ",ELSET=SS" + abqint(k, 8) + "M" + abqint(m, 8));
        lastcode = c;
        lastcount = count;
      };
      const bool diagonal = n[0] == n[2] || n[1] == n[3];
      if (corners == 4 || (corners == 3 && !diagonal)) {
        if (code != lastcode || corners != lastcount) {
          bool plain = false;
          const std::string type = shelltype(code, corners, plain);
          if (plain) warn(" warning - shell element number " + abqint(number, 9) + " has illegal element type");
          card(code, corners, type);
        }
        if (corners == 4) line({1, 2, 3, 4});
        else if (n[0] == n[1] || n[1] == n[2]) line({1, 3, 4});
        else line({1, 2, 3});
      } else {
        warn(" warning - shell element number " + abqint(number, 9) + " is ill-conditioned");
        if (lastcode != 4010 || lastcount != 4) card(4010, 4, "S4R");
        line({1, 2, 3, 4});
      }
    }
  }
  if (warnings > 10)
    putmsgtext(" " + abqint(warnings, 9) + " shell element warning conditions for material " + abqint(m, 8));
}

}  // namespace hx
