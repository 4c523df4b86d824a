// The ANSYS shell elements: see ansshells.h.
#include "output/ansys/ansshells.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

namespace {

constexpr hxint wdefthick = 227;  // the material's default shell thickness
constexpr hxint hdrfamily = 3, hdrorigin = 9, igesorigin = 100, shellfamily = 3;

// The corners turned so that a repeated pair of neighbours takes places 3
// and 4 (a triangle: I, J, K, K); the thicknesses turn with them. A pair
// across a diagonal, or fewer than three distinct corners, is left.
void collapse(hxint c[4], double t[4]) {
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
  hxint nc[4];
  double nt[4];
  for (int i = 0; i < 4; ++i) {
    nc[i] = c[(i + shift) % 4];
    nt[i] = t[(i + shift) % 4];
  }
  std::copy(nc, nc + 4, c);
  std::copy(nt, nt + 4, t);
}

}  // namespace

void ansshells(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell4 <= 0) return;
  hxint warnings = 0, untyped = 0;
  bool pernode = false;
  d.written[static_cast<int>(Anskind::shell4)].assign(static_cast<std::size_t>(std::max<hxint>(mesh.counts.face4recs, 0)), 0);
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    const hxint f = rec[Fc4w::mat];
    if (f <= 0 || rec[Fc4w::kind] < 0) continue;
    d.shellrecs.push_back(r);
    hxint c[4];
    for (int i = 0; i < 4; ++i) c[i] = d.index(rec[Fc4w::nodes + i]);
    if (rec[Fc4w::nodes + 3] == 0) c[3] = c[2];
    double t[4];
    for (int i = 0; i < 4; ++i) t[i] = std::bit_cast<double>(rec[Fc4w::thick + i]);
    pernode |= rec[16] > 0;
    if (t[0] == 0.0 && t[1] == 0.0 && t[2] == 0.0 && t[3] == 0.0) std::fill(t, t + 4, mesh.mats.paramword(f, wdefthick));
    collapse(c, t);
    const hxint v = d.typeof(f);
    hxint type = v;
    if (mesh.mats.headerword(f, hdrorigin) == igesorigin && mesh.mats.headerword(f, hdrfamily) == shellfamily) {
      type = f;
    } else if (v == 0) {
      if (++untyped <= 10) putmsgtext(" warning - a shell element of material " + fmti(f, 6) + " has no element type: not written");
      continue;
    } else if (v < 0) {
      type = 181;
      if (++warnings <= 10) {
        putmsgtext(" warning - material number " + fmti(f, 6) + " not defined");
        putmsgtext(" warning   used first defined element type");
      }
    }
    const hxint number = d.addelement(Anskind::shell4, r, f);
    // TYPE follows the type itself, not only a change of material: a
    // material's solids and shells of the fallback types differ.
    d.matcards(f, type);
    if (!std::equal(t, t + 4, d.lastreal)) {
      std::copy(t, t + 4, d.lastreal);
      const hxint s = d.nexttype();
      if (t[0] == t[1] && t[1] == t[2] && t[2] == t[3]) {
        deckput("   R," + fmti(s, 8) + "," + fmtpe(t[0], 13, 6));
      } else {
        // The set number in five columns, or all its digits past them (a
        // free-format field: never asterisks).
        std::string line = "  R,";
        intcol(line, s, 5);
        for (int i = 0; i < 4; ++i) line += "," + fmtpe(t[i], 13, 6);
        if (mesh.mats.headerword(f, hdrorigin) == igesorigin)
          line += ",," + fmtpe(std::bit_cast<double>(rec[Fc4w::beta]), 13, 6);
        deckput(line);
      }
      deckput("   REAL," + fmti(s, 8));
    }
    std::string line = "    EN," + fmti(number, 8);
    for (int i = 0; i < 4; ++i) line += "," + fmti(c[i] + idoffsets.nodes, 8);
    deckput(line);
  }
  if (pernode) ansnotbuilt("shell thicknesses given at the nodes (the corner thicknesses are written)");
  if (mesh.counts.nshell8 > 0) ansnotbuilt("8-node shell elements");
  if (warnings >= 1) putmsgtext(" There are " + fmti(warnings, 8) + " 2D element warning conditions");
  if (untyped > 10) putmsgtext(" There were " + fmti(untyped, 8) + " shell elements without an element type");
}

}  // namespace hx
