// The node-position commands: see nodepos.h.
#include "partphase/commands/nodepos.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/ptident.h"
#include "input/cmdline.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/progression.h"
#include "part/regions.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/partopts.h"
#include "meshgen/interp/nodegrid.h"
#include "partphase/interfaces/bbimages.h"
#include "partphase/build/buildstate.h"
#include "partphase/loops/nodearrays.h"
#include "part/precstore.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }

hxint full(int d, hxint r) {
  if (r < 1 || r > idxtab.nred[d]) return 0;
  return mag(idxtab.red[d][r - 1]);
}

// Whether the part's present mesh (the node arrays as the part phase keeps
// them) is there to be moved.
bool present() {
  const hxint n = genstate.ni * genstate.nj * genstate.nk;
  return n >= 1 && walen(wa::xcoord) >= n && walen(wa::ycoord) >= n && walen(wa::zcoord) >= n;
}

Nodegrid presentgrid() { return partgrid(genstate.ni, genstate.nj, genstate.nk); }

// Sets (add false) or moves (add true) the given coordinates of the
// partition node of reduced (i, j, k).
void movenode(const Nodegrid& g, hxint i, hxint j, hxint k, const hxint flag[3],
              const double v[3], bool add) {
  const hxint I = full(0, i), J = full(1, j), K = full(2, k);
  if (I == 0 || J == 0 || K == 0) return;
  const hxint p = g.at(I, J, K);
  for (int d = 0; d < 3; ++d)
    if (flag[d] == 0) g.set(d, p, add ? g.get(d, p) + v[d] : v[d]);
}

// The coordinate word and the values of the given coordinates.
bool readvalues(Pcall& c, hxint flag[3], double v[3]) {
  if (!xyzword(flag[0], flag[1], flag[2], c.status)) return false;
  static const char* const prompts[3] = {" x-direction:", " y-direction:", " z-direction:"};
  for (int d = 0; d < 3; ++d) {
    v[d] = 0.0;
    if (flag[d] != 0) continue;
    hxint iv = 0;
    if (readreal(prompts[d], v[d], iv) != Status::ok) {
      c.status = 1;
      return false;
    }
  }
  return true;
}

void putvalues(hxint kind, const hxint flag[3], const double v[3]) {
  pbset(Nodeposw::kind, kind);
  for (int d = 0; d < 3; ++d) {
    pbset(Nodeposw::unset + 2 * d, flag[d]);
    pbset(Nodeposw::value + 2 * d, v[d]);
  }
}

// A position given to the nodes of the region is carried across the part's
// same-part interfaces: every further node that the images reach is moved
// in the present mesh and recorded under the same command, for the given
// coordinates.
void propagate(const hxint region[6], const hxint flag[3]) {
  if (!precany(Plist::bbpairs) || !present()) return;
  const Nodegrid g = presentgrid();
  bool ambiguous = false;
  const std::vector<Bbimage> found = bbnodeimages(region, g, ambiguous);
  for (std::size_t q = 1; q < found.size(); ++q) {
    const Bbimage& e = found[q];
    movenode(g, e.i, e.j, e.k, flag, e.p, false);
    const hxint box[6] = {e.i, e.j, e.k, e.i, e.j, e.k};
    pbsetregion(box);
    putvalues(nodepos::set, flag, e.p);
    precadd(Plist::nodepos, Nodeposw::words);
  }
  if (found.size() > 1 && ambiguous) {
    putmsgtext(" warning - block boundary to node " + fmti(found[0].i, 8) + fmti(found[0].j, 8) +
               fmti(found[0].k, 8));
    putmsgtext("           may be incorrect due to poor initialization");
  }
}

// The point that a surface or curve point identifier names, as the part's
// coordinates (a cylinder part's radius, angle and z, a sphere part's radius
// and two angles, its first angle within half a turn of the angle the
// selection's first node has now); false after the identifier's refusal
// (reported) or for a surface that holds no point data.
bool identpoint(const hxint region[6], double v[3]) {
  char ident[80];
  if (readname(" surface or curve point identifier:", ident) != Status::ok) return false;
  const Ptid id = ptidparse(trimmed(ident, 80));
  if (id.kind == 0) return false;
  const Vec3 p = ptidpoint(id);
  v[0] = p.x, v[1] = p.y, v[2] = p.z;
  const hxint kind = partcoordkind();
  if (kind != 2 && kind != 3) return true;
  if (kind == 2) tocyl(Realout(&v[0]), Realout(&v[1]), 1);
  else tosph(Realout(&v[0]), Realout(&v[1]), Realout(&v[2]), 1);
  const hxint I = full(0, region[0]), J = full(1, region[1]), K = full(2, region[2]);
  if (present() && I != 0 && J != 0 && K != 0) {
    const double now = presentgrid().get(1, presentgrid().at(I, J, K));
    v[1] -= 360.0 * std::nearbyint((v[1] - now) / 360.0);
  }
  return true;
}

// The columns of the token taken last and the line they lie on.
struct Tokcols {
  hxint first = 0, last = 0, serial = -1;
};
Tokcols tokcols() { return {cmdline.tokstart, cmdline.tokend, cmdline.lineserial}; }

// With absolute coordinate references ("cooref a") the line keeps the
// plain command: "pas" or "pbs" becomes "pa" or "pb" and the identifier the
// values given, each in full, so that the journal places the nodes where
// this run did whatever becomes of the geometry. Nothing is changed when
// the command word lies on an earlier line or the values would not fit;
// with symbolic references the identifier stays, and the command with it.
void identplain(const Tokcols& word, const Tokcols& ident, bool onenode, const hxint flag[3],
                const double v[3]) {
  if (coordref != 1 || word.serial != ident.serial) return;
  std::string text;
  for (int d = 0; d < 3; ++d) {
    if (flag[d] != 0) continue;
    char f[32];
    const auto r = std::to_chars(f, f + sizeof f, v[d]);
    if (!text.empty()) text += ' ';
    text.append(f, r.ptr);
  }
  hxint used = linelen;
  while (used > 0 && cmdline.line[used - 1] == ' ') --used;
  const hxint grow = static_cast<hxint>(text.size()) - (ident.last - ident.first + 1) - 1;
  if (text.empty() || used + grow > linelen) return;
  // The later token first: the word's columns stay where they are.
  tokenrestore(ident.first, ident.last, text.data(), static_cast<hxint>(text.size()));
  tokenrestore(word.first, word.last, onenode ? "pa" : "pb", 2);
}

}  // namespace

hxint pctextkeep(std::string_view text) {
  const auto n = static_cast<hxint>(text.size());
  const hxint m = (n + 7) / 8;
  const hxint at = walen(wa::expressions) + 1;
  waensure(wa::expressions, at + m);
  wasetint(wa::expressions, at, n);
  std::string padded(text);
  std::int64_t* words = wordptr(wabase(wa::expressions)) + at;
  packtext(padded.data(), n, words, m);
  return at;
}

void pcmovepts(Pcall& c) {
  const bool movekind = wordis(c.word, "ma") || wordis(c.word, "mb");
  const bool fromident = wordis(c.word, "pas") || wordis(c.word, "pbs");
  const bool onenode = wordis(c.word, "pa") || wordis(c.word, "pas") || wordis(c.word, "ma");
  c.status = 1;
  const Tokcols word = tokcols();
  hxint st = 0;
  if (onenode) readijk(st);
  else readregion(0, st);
  if (st != 0) return;
  const hxint region[6] = {idxtab.regin[0], idxtab.regin[1], idxtab.regin[2],
                           idxtab.regin[3], idxtab.regin[4], idxtab.regin[5]};
  c.status = 2;
  hxint flag[3];
  double v[3];
  if (fromident) {
    if (!xyzword(flag[0], flag[1], flag[2], c.status)) return;
    if (!identpoint(region, v)) {
      c.status = 1;
      return;
    }
    for (int d = 0; d < 3; ++d)
      if (flag[d] != 0) v[d] = 0.0;
    identplain(word, tokcols(), onenode, flag, v);
  } else if (!readvalues(c, flag, v)) {
    return;
  }
  if (present()) {
    const Nodegrid g = presentgrid();
    for (hxint k = region[2]; k <= region[5]; ++k)
      for (hxint j = region[1]; j <= region[4]; ++j)
        for (hxint i = region[0]; i <= region[3]; ++i) movenode(g, i, j, k, flag, v, movekind);
  }
  pbsetregion(region);
  putvalues(movekind ? nodepos::move : nodepos::set, flag, v);
  precregion(Regform::box);
  precadd(Plist::nodepos, Nodeposw::words);
  if (!movekind) propagate(region, flag);
  c.status = 0;
}

void pcmoveprog(Pcall& c) {
  c.status = 1;
  hxint st = 0;
  readprog(st);
  if (st != 0) return;
  hxint points = 0, edges = 0, faces = 0, volumes = 0;
  progkind(points, edges, faces, volumes);
  c.status = 2;
  hxint flag[3];
  double v[3];
  if (!readvalues(c, flag, v)) return;
  pbset(Nodeposw::progkind, points != 0 ? 1 : (edges != 0 ? 2 : 3));
  pbclear(Regionw::j1, Regionw::k2.n);
  putvalues(nodepos::moveprog, flag, v);
  precregion(Regform::progression);
  precadd(Plist::nodepos, Nodeposw::words);
  if (present()) {
    const Nodegrid g = presentgrid();
    const Progtab& pt = progtab;
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      lo[d] = pt.n[d] >= 1 ? mag(pt.list[d][0]) : 1;
      hi[d] = pt.n[d] >= 1 ? mag(pt.list[d][pt.n[d] - 1]) : 0;
    }
    for (hxint k = lo[2]; k <= hi[2]; ++k)
      for (hxint j = lo[1]; j <= hi[1]; ++j)
        for (hxint i = lo[0]; i <= hi[0]; ++i)
          if (inprog(1, i, j, k, 0, 0, 0, pt.list[0], pt.n[0], pt.list[1], pt.n[1], pt.list[2],
                     pt.n[2]) != 0)
            movenode(g, i, j, k, flag, v, true);
  }
  c.status = 0;
}

void pcnodecopy(Pcall& c) {
  c.status = 1;
  static const char* const prompts[6] = {
      " i-index of target node:", " j-index of target node:", " k-index of target node:",
      " i-index of source node:", " j-index of source node:", " k-index of source node:"};
  hxint w[6];
  Tokenplace at[6];
  for (int q = 0; q < 6; ++q) {
    if (!readintval(prompts[q], w[q])) return;
    at[q] = tokenplace();
  }
  for (int q = 0; q < 6; ++q) {
    const hxint n = idxtab.nred[q % 3];
    if (w[q] < 0 || w[q] > n) return idxrangeerror(at[q], q % 3, w[q], "0 to " + std::to_string(n));
    if (w[q] == 0) w[q] = q < 3 ? 1 : n;
  }
  pbsetregion(w);
  pbset(Nodeposw::kind, nodepos::copy);
  precregion(Regform::box);
  precadd(Plist::nodepos, Nodeposw::words);
  c.status = 0;
}

void pcregxform(Pcall& c) {
  c.status = 1;
  hxint st = 0;
  readregion(0, st);
  if (st != 0) return;
  const hxint region[6] = {idxtab.regin[0], idxtab.regin[1], idxtab.regin[2],
                           idxtab.regin[3], idxtab.regin[4], idxtab.regin[5]};
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double t[3] = {0, 0, 0};
  double normal[5] = {};
  hxint n = 1;
  xftextclear();
  readxform(m, t, n, normal);
  if (n < 0) return;
  hxint textpos = -1;
  if (xftext.len > 1) textpos = pctextkeep(xftext.str());
  pbsetregion(region);
  pbset(Nodeposw::kind, nodepos::xform);
  for (int w = 0; w < 9; ++w) pbset(Nodeposw::matrix + w, m[w]);
  for (int w = 0; w < 3; ++w) pbset(Nodeposw::shift + w, t[w]);
  pbset(Nodeposw::textpos, textpos);
  precregion(Regform::box);
  precadd(Plist::nodepos, Nodeposw::words);
  c.status = 0;
}

void pcilin(Pcall& c) {
  c.status = 1;
  if (c.form == 0) {
    if (!pcregion(c)) return;
    hxint p = 0, e = 0, f = 0, v = 0;
    regiontype(idxtab.regin, p, e, f, v);
    if (p != 0) {
      inputerrtext(" error - illegal selection for initial interpolation");
      return;
    }
  } else {
    if (!pcprogression(c, Nodeposw::words, 35)) return;
    hxint p = 0, e = 0, f = 0, v = 0;
    progkind(p, e, f, v);
    if (p != 0 && e == 0 && f == 0 && v == 0) {
      inputerrtext(" error - illegal selection for initial interpolation");
      c.status = 1;
      return;
    }
  }
  pbset(Nodeposw::kind, nodepos::interp);
  for (int d = 0; d < 3; ++d) {
    pbset(Nodeposw::unset + 2 * d, 1);
    pbset(Nodeposw::value + 2 * d, 0.0);
  }
  if (c.form == 0)
    pcrecord(Plist::nodepos, Nodeposw::words);
  else
    pcrecordprog(Plist::nodepos, Nodeposw::words);
  c.status = 0;
}

}  // namespace hx
