// The GEMINI input file: see gemini.h.
#include "output/deckcheck.h"
#include "output/smalldecks/gemini.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/codetable.h"
#include "core/faces.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/deckints.h"
#include "output/figurekeep.h"
#include "output/foreignmats.h"
#include "output/flowsvc.h"
#include "output/outslots.h"
#include "output/nosection.h"
#include "output/shellthick.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "input/warnlimit.h"

namespace hx {

namespace {

// Text made in large pieces and written as it fills.
struct Lines {
  Textbuf text;
  char* room(std::size_t n) { return text.room(n); }
  void done(char* p) {
    text.done(p);
    if (text.len > Deck::directbytes) end();
  }
  void end() {
    decktextput(text.text());
    text.clear();
  }
};

char* putstr(char* p, const std::string& s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}
char* pute10(char* p, double v) { return putstr(p, fmte(v, 10, 3)); }
// A coordinate's ten columns: the E10.3 text where it holds as many
// figures as they can (a round value's "0.100E+01"), else the best form
// ("1234.567" for 0.123E+04), which an E10.3 read takes by its point.
std::string coordtext(double v) {
  std::string f = fmte(v, 10, 3);
  static_cast<void>(keepfinest(f.data(), 10, v, Realform::letter));
  return f;
}
// A coordinate as its field reads back, for the check after the writer.
double coordreadback(double v) { return writtenreal(coordtext(v)); }
// A value of a card (not a coordinate): the formatter's field (E10.3, or
// E9.2 for the shells' thickness) where it holds the value as nearly as
// the best form of its columns, else the best form; a value held to less
// than 1e-4 of itself noted for the card's warning.
char* putkept(char* p, double v, int w, std::string_view card) {
  std::string f = fmte(v, w, w - 7);
  keepfield(f.data(), w, v, Realform::letter, card);
  return putstr(p, f);
}

void gemnodes(const Mergedmesh& mesh, std::span<const hxint> slots) {
  Lines out;
  const double tol = coordtol.zerotol;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const hxint m = static_cast<hxint>(k) + 1, s = slots[k];
    char* p = out.room(128);
    hxint digits[6];
    octunpack6(digits, mesh.nodes.code(m));
    p = putcols(p, m, 5);
    *p++ = ' ';
    p = putcols(p, digits[0], 4);
    for (int d = 1; d < 6; ++d) p = putcols(p, digits[d], 5);
    for (int a = 0; a < 3; ++a) p = putstr(p, coordtext(tolcoord(mesh.nodes.coord(s, a), tol)));
    *p++ = '\n';
    out.done(p);
  }
  out.end();
}

void gembeams(const Mergedmesh& mesh) {
  Lines out;
  char* p = out.room(64);
  for (const hxint v : {hxint{2}, mesh.counts.nbeam2, hxint{0}, hxint{0}, hxint{0}, hxint{0}, hxint{0}, hxint{0},
                        hxint{0}})
    p = putcols(p, v, 5);
  *p++ = '\n';
  out.done(p);
  Warnlimit warns;
  hxint b[30];
  hxint n = 0;
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    mesh.beam2(r, b);
    if (b[Bm2w::nodes] <= 0 || b[Bm2w::mat] <= 0) continue;
    const hxint n1 = mesh.nodes.merged(b[Bm2w::nodes]), n2 = mesh.nodes.merged(b[Bm2w::nodes + 1]);
    const hxint o = b[Bm2w::orient] > 0 ? mesh.nodes.merged(b[Bm2w::orient]) : 0;
    ++n;
    if (n1 == n2 && warns.take()) warns.say(" warning - beam element " + msgi(n, 8) + " is degenerate");
    p = out.room(128);
    for (const hxint v : {n, n1, n2, o}) p = putcols(p, v, 5);
    // An element's material is its record's: the materials' count above
    // does not hold one past the records' limit (an aquad region's).
    p = deckputcols(p, b[Bm2w::mat], 5, "the material field", "the beam cards");
    p = putcols(p, 0, 5);
    for (int k = 0; k < 8; ++k) p = putcols(p, 0, 3);
    for (int k = 0; k < 12; ++k) *p++ = '0';
    p = putcols(p, 0, 4);
    p = putstr(p, fmtf(0.0, 10, 3));
    *p++ = '\n';
    out.done(p);
  }
  out.end();
}

// The shells, each of one thickness: the mean of its corners' (those
// whose corners' differ counted in varied).
void gemshells(const Mergedmesh& mesh, hxint& varied) {
  Lines out;
  char* p = out.room(16);
  p = putcols(p, 7, 5);
  p = putcols(p, mesh.counts.nshell4, 5);
  *p++ = '\n';
  out.done(p);
  // A shell card holds its own thickness alone.
  Nosection thickless = Nosection::shells("their element cards give a thickness of 0.0");
  hxint f[17];
  hxint n = 0;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] <= 0 || f[Fc4w::kind] == -1) continue;
    hxint c[4];
    double t[4];
    for (int q = 0; q < 4; ++q) {
      c[q] = mesh.nodes.merged(f[Fc4w::nodes + q]);
      t[q] = std::bit_cast<double>(f[Fc4w::thick + q]);
    }
    if (nothickness(t)) thickless.add(f[Fc4w::mat]);
    if (facevaries(c, t)) ++varied;
    p = out.room(64);
    p = putcols(p, ++n, 5);
    for (const hxint node : c) p = putcols(p, node, 5);
    p = deckputcols(p, f[Fc4w::mat], 5, "the material field", "the shell cards");
    p = putstr(p, "    0 ");
    p = putkept(p, facemean(c, t), 9, "shell");
    *p++ = '\n';
    out.done(p);
  }
  out.end();
  thickless.close();
}

void gembricks(const Mergedmesh& mesh) {
  Lines out;
  char* p = out.room(32);
  p = putcols(p, 5, 5);
  p = putcols(p, mesh.brickgate, 5);
  p = putcols(p, mesh.mats.count, 5);
  p = putstr(p, "    0\n\n\n");
  out.done(p);
  hxint k = 0;
  // Each brick turned over where it is inside out, a collapsed one (a
  // wedge, a pyramid, a tetrahedron) too: the file has no other word of
  // the elements' sense.
  const Firstxyz xyz(mesh.nodes);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] <= 0) return;
    hxint nd[8];
    (void)outwardcorners(mesh, r, b, xyz, nd);
    char* q = out.room(80);
    q = putcols(q, ++k, 5);
    for (const hxint node : nd) q = putcols(q, node, 5);
    q = putcols(q, 2, 5);
    q = deckputcols(q, b.mat, 5, "the material field", "the brick cards");
    q = putstr(q, " 0   0\n");
    out.done(q);
  });
  out.end();
}

void gemloads(const Mergedmesh& mesh, hxint nn) {
  std::vector<double> sums(static_cast<std::size_t>(6 * nn), 0.0);
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind != nckind::force && kind != nckind::moment) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > nn) continue;
    // The direction's components times the amplitude, as every deck writes
    // a load.
    const std::size_t at = static_cast<std::size_t>(6 * (m - 1) + (kind == nckind::moment ? 3 : 0));
    const double scale = std::bit_cast<double>(rec[Ncloadw::scale]);
    for (int a = 0; a < 3; ++a)
      sums[at + static_cast<std::size_t>(a)] += std::bit_cast<double>(rec[Ncloadw::comp + a]) * scale;
  }
  auto loaded = [&](hxint m) {
    for (int a = 0; a < 6; ++a)
      if (sums[static_cast<std::size_t>(6 * (m - 1) + a)] != 0.0) return true;
    return false;
  };
  hxint count = 0;
  for (hxint m = 1; m <= nn; ++m) count += loaded(m) ? 1 : 0;
  Lines out;
  char* p = out.room(32);
  p = putcols(p, count, 5);
  p = pute10(p, 1.0);
  p = pute10(p, 1.0);
  *p++ = '\n';
  out.done(p);
  for (hxint m = 1; m <= nn; ++m) {
    if (!loaded(m)) continue;
    p = out.room(80);
    p = putcols(p, m, 5);
    p = putstr(p, "    1");
    for (int a = 0; a < 6; ++a) p = putkept(p, sums[static_cast<std::size_t>(6 * (m - 1) + a)], 10, "nodal load");
    *p++ = '\n';
    out.done(p);
  }
  out.end();
}

}  // namespace

void geminiwrite(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  std::vector<hxint> table;
  const std::span<const hxint> slots = outslots(mesh.nodes, table);
  const hxint nn = static_cast<hxint>(slots.size());
  // Every number of the cards is at most one of these.
  if (!deckint(nn, 5, "the node number field", "the node cards") ||
      !deckint(std::max({mesh.counts.nbeam2, mesh.counts.nshell4, mesh.counts.nbrick8}), 5, "the element number field",
               "the element cards") ||
      !deckint(mesh.mats.count, 5, "the material field", "the element cards"))
    return;
  putmsgtext(" creating GEMINI output");
  // A coordinate's 10 columns keep three figures at the fewest ("-1.23E-100").
  deckfigures(3, coordreadback, "the 10 columns of the node cards change by more than a tenth: the model lies too far from the origin for its size in this file");
  deckput(std::string_view(titles.output, 64));
  deckput(fmti(nn, 5) + "    0    1    0    0    0    0    0    0         0" + "                        1");
  gemnodes(mesh, slots);
  gembeams(mesh);
  hxint varied = 0;
  gemshells(mesh, varied);
  gembricks(mesh);
  gemloads(mesh, nn);
  // Its loads are values: a load curve's shape is no card of it.
  curveshapesleft(mesh, Outcode::gemini, 1.0, [](hxint) { return true; });
  onethickwarn("GEMINI", varied, Onethick::mean);
  // The file has no card of a material: its elements give their numbers alone.
  (void)materialsleft(mesh.mats, "GEMINI", [](hxint) { return false; }, ", its elements give their numbers alone");
}

}  // namespace hx
