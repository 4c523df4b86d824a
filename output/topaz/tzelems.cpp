// The node cards and the element sections of the TOPAZ-family decks: see
// tzsections.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/brickshape.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/vec3.h"
#include "geometry/facets/trigeom.h"
#include "input/message.h"
#include "output/deckcheck.h"
#include "output/deckreals.h"
#include "output/nike/nkcards.h"
#include "output/topaz/tzsections.h"

namespace hx {

namespace {

struct Nodestate {
  Coordtexts<20, 13> xyz;
  Fmtcard last;
};
constexpr hxint nodechunk = 2048;

}  // namespace

Cardgroup tznodes(const Tzdeck& d) {
  deckfigures(14, nullptr, "the 14 significant figures of the node cards change by more than a tenth: the model lies too far from the origin for its size");
  Cardgroup g;
  g.cards = d.nodes + d.bulk;
  // The TOPAZ3D2 deck's numbers take eight columns; the older deck and the
  // ES3D deck write the temperature (the initial value) as a number.
  const bool two = d.two(), plain = d.kind == Tzkind::otopaz3d || d.kind == Tzkind::es3d;
  nkchunks<Nodestate>(g, d.nodes, nodechunk,
                      [d, two, plain](hxint from, hxint to, Textbuf& text, Nodestate& s, std::vector<std::size_t>&) {
                        const Fmtplan& plan = fmtplan(two ? "(i8,5x,3a20,a10)" : "(i5,5x,3a20,a10)");
                        for (hxint g = from; g <= to; ++g) {
                          const hxint i = d.first(g);
                          const Mergednodes& nd = d.m().nodes;
                          const std::string t =
                              plain ? keptpe(d.temp(g), 10, 3, "node") : r10(d.temp(g), "node");
                          const Fmtval items[] = {g, s.xyz.at(0, nd.x(i)), s.xyz.at(1, nd.y(i)), s.xyz.at(2, nd.z(i)), t};
                          fmttextto(text, plan, items, s.last);
                        }
                      });
  for (hxint b = 1; b <= d.bulk; ++b)
    nkadd(g, two ? "(1p,i8,5x,3e20.13,e10.3)" : "(1p,i5,5x,3e20.13,e10.3)", {d.nodes + b, 0.0, 0.0, 0.0, 0.0});
  return g;
}

namespace {

// The coordinates of the mesh node that carries deck node g.
Vec3 deckpoint(const Tzdeck& d, hxint g) {
  const hxint i = d.first(g);
  if (i < 1) return {0.0, 0.0, 0.0};
  const Mergednodes& nd = d.m().nodes;
  return {nd.x(i), nd.y(i), nd.z(i)};
}

// The six orders of a brick's corners, the first whose first four nodes
// are distinct taken (from 1).
constexpr int brickorders[6][8] = {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 4, 8, 5, 2, 3, 7, 6}, {5, 8, 7, 6, 1, 4, 3, 2},
                                   {2, 6, 7, 3, 1, 5, 8, 4}, {8, 4, 3, 7, 5, 1, 2, 6}, {1, 5, 6, 2, 4, 8, 7, 3}};
// The turns of a brick that keep corner 1 and bring its edge to corner 2
// (the first) or to corner 4 (the second) onto its edge to corner 5: the
// rotations about its diagonal 1-7, which keep its orientation (the
// second and sixth of the orders above).
constexpr int edgeturn[2][8] = {{1, 4, 8, 5, 2, 3, 7, 6}, {1, 5, 6, 2, 4, 8, 7, 3}};

void reorder(hxint c[8], const int order[8]) {
  hxint t[8];
  for (int k = 0; k < 8; ++k) t[k] = c[order[k] - 1];
  std::copy(t, t + 8, c);
}

// The corners of a brick as its card gives them: turned first so that
// the edge from corner 1 that the material's thickness rule names (1 the
// shortest, 2 the longest of those to corners 2, 4 and 5) lies along 1-5,
// then in the first order whose first face has four distinct nodes; false
// when none has (the brick's own order kept).
bool brickorder(const Tzdeck& d, hxint rule, hxint c[8]) {
  if (rule != 0) {
    const Vec3 p1 = deckpoint(d, c[0]);
    const double l2 = norm(deckpoint(d, c[1]) - p1), l4 = norm(deckpoint(d, c[3]) - p1),
                 l5 = norm(deckpoint(d, c[4]) - p1);
    const bool longest = rule == 2;
    auto better = [&](double a, double b) { return longest ? a > b : a < b; };
    if (better(l2, l5) && !better(l4, l2))
      reorder(c, edgeturn[0]);
    else if (better(l4, l5))
      reorder(c, edgeturn[1]);
  }
  for (const auto& o : brickorders) {
    const hxint a = c[o[0] - 1], b = c[o[1] - 1], e = c[o[2] - 1], f = c[o[3] - 1];
    if (a == b || a == e || a == f || b == e || b == f || e == f) continue;
    reorder(c, o);
    return true;
  }
  return false;
}

// The coordinates of deck nodes, for the sense of a brick.
struct Tzxyz final : Nodexyz {
  explicit Tzxyz(const Tzdeck& deck) : d(deck) {}
  void at(hxint g, double p[3]) const override {
    const Vec3 q = deckpoint(d, g);
    p[0] = q.x, p[1] = q.y, p[2] = q.z;
  }
  const Tzdeck& d;
};

// Brick record r of deck nodes c as the bricks come to the writer: turned
// over (its layers exchanged) when it is inside out, by the gathering's
// measure where that holds for its nodes, else by its centre Jacobian (a
// degenerate brick's too); a brick of no volume as it stands.
void upright(const Tzdeck& d, hxint r, const Brick8& b, hxint c[8]) {
  bool known = false, flat = false;
  bool turned = d.m().turned(r, b.nodes, false, known, flat);
  if (!known) turned = nodejac(Tzxyz(d), c, flat) < 0.0;
  if (turned && !flat)
    for (int k = 0; k < 4; ++k) std::swap(c[k], c[k + 4]);
}

constexpr hxint brickchunk = 2048;

bool brickofsection(const Tzdeck& d, const Brick8& b) {
  return b.mat > 0 && d.m().mats.elclass(b.mat) == matclass::brick;
}

}  // namespace

std::vector<char> tzmatsused(const Tzdeck& d) {
  const Mergedmesh& mesh = d.m();
  std::vector<char> used(static_cast<std::size_t>(std::max<hxint>(mesh.mats.count, 0)) + 1, 0);
  auto use = [&used](hxint m) {
    if (m >= 1 && m < static_cast<hxint>(used.size())) used[static_cast<std::size_t>(m)] = 1;
  };
  std::vector<Brick8> recs;
  for (hxint from = 1; from <= mesh.counts.brick8recs; from += brickchunk) {
    const hxint n = std::min(brickchunk, mesh.counts.brick8recs - from + 1);
    recs.resize(static_cast<std::size_t>(n));
    mesh.bricks8(from, n, recs.data());
    for (const Brick8& b : recs)
      if (brickofsection(d, b)) use(b.mat);
  }
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && mesh.counts.nshell4 > 0; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] > 0 && f[Fc4w::kind] != -1) use(f[Fc4w::mat]);
  }
  for (hxint i = 1; i <= mesh.nbulknodes(); ++i) use(mesh.bulknodes[static_cast<std::size_t>(Mergedmesh::bulkwords * (i - 1))]);
  return used;
}

Cardgroup tzbricks(const Tzdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const hxint total = mesh.counts.brick8recs;
  std::vector<hxint> before = nkcountchunks(
      total, brickchunk,
      [&d](hxint from, hxint to, std::vector<Cardwarning>& warnings) {
        std::vector<Brick8> recs(static_cast<std::size_t>(to - from + 1));
        d.m().bricks8(from, to - from + 1, recs.data());
        hxint cards = 0;
        for (const Brick8& b : recs) {
          if (!brickofsection(d, b)) continue;
          ++cards;
          hxint c[8];
          for (int k = 0; k < 8; ++k) c[k] = d.deck(b.nodes[k]);
          if (!brickorder(d, d.m().mats.header(b.mat, Matint::thickrule), c)) warnings.push_back({cards, 0});
        }
        return cards;
      },
      [](hxint number, int) { putmsgtext(" warning - solid element number " + msgi(number, 8) + " is degenerate"); });
  g.cards = before.back();
  if (g.cards == 0) return g;
  if (d.banners()) nkbanner(g, "*----------------  Element Data for Brick Elements  ------------------*");
  const bool two = d.two();
  g.blocks.push_back(Cardgroup::Block{g.lines.size(), {}, [d, total, two, before = std::move(before)] {
    const hxint chunks = static_cast<hxint>(before.size()) - 1;
    struct Chunk {
      std::vector<Brick8> recs;
      Textbuf text;
      Intcard last;
    };
    orderedchunks<Chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Chunk& k) {
          const Fmtplan& plan = fmtplan(two ? "(i8,i5,8i8)" : "(i5,i5,5x,8i5)");
          const hxint from = q * brickchunk + 1, n = std::min(brickchunk, total - from + 1);
          k.recs.resize(static_cast<std::size_t>(n));
          d.m().bricks8(from, n, k.recs.data());
          k.text.clear();
          hxint number = before[static_cast<std::size_t>(q)];
          for (hxint j = 0; j < n; ++j) {
            const Brick8& b = k.recs[static_cast<std::size_t>(j)];
            if (!brickofsection(d, b)) continue;
            hxint card[10] = {++number, b.mat};
            for (int c = 0; c < 8; ++c) card[2 + c] = d.deck(b.nodes[c]);
            upright(d, from + j, b, card + 2);
            (void)brickorder(d, d.m().mats.header(b.mat, Matint::thickrule), card + 2);
            fmtintsto(k.text, plan, card, k.last);
          }
        },
        [](hxint, Chunk& k) { decktextput(k.text.text()); });
  }});
  return g;
}

namespace {

// The thickness of a shell corner from a theta curve: the angle at which
// the corner's triangle faces the direction, read on the curve; 0 for a
// curve of no points.
double thetathick(const Mergedmesh& mesh, hxint curve, Vec3 dir, Vec3 prev, Vec3 corner, Vec3 next) {
  const hxint words = Mergedmesh::thetawords;
  if (curve < 1 || curve * words > static_cast<hxint>(mesh.thetacurves.size())) return 0.0;
  const hxint n = mesh.thetacurves[static_cast<std::size_t>(words * (curve - 1))];
  const hxint s = mesh.thetacurves[static_cast<std::size_t>(words * (curve - 1) + 1)];
  if (n < 1) return 0.0;
  std::vector<double> pts(mesh.thetapoints.size());
  for (std::size_t k = 0; k < pts.size(); ++k) pts[k] = std::bit_cast<double>(mesh.thetapoints[k]);
  return thetalookup(trifacing(dir, prev, corner, next), n, s, pts);
}

}  // namespace

Cardgroup tzshells(const Tzdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && mesh.counts.nshell4 > 0; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] <= 0 || f[Fc4w::kind] == -1) continue;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
    double t[4];
    for (int k = 0; k < 4; ++k) t[k] = std::bit_cast<double>(f[Fc4w::thick + k]);
    if (t[0] < 0.0) {
      // A theta curve (minus its number) and the direction it is read
      // against.
      const hxint curve = nearest(-t[0]);
      const Vec3 dir{t[1], t[2], t[3]};
      Vec3 p[4];
      for (int k = 0; k < 4; ++k) p[k] = deckpoint(d, c[k]);
      for (int k = 0; k < 4; ++k) t[k] = thetathick(mesh, curve, dir, p[(k + 3) % 4], p[k], p[(k + 1) % 4]);
    }
    const int turn = c[0] == c[3] ? 2 : c[1] == c[2] ? 0 : c[0] == c[1] ? 1 : -1;
    if (turn >= 0) {
      hxint nc[4];
      double nt[4];
      for (int k = 0; k < 4; ++k) {
        nc[(k + 1 + turn) % 4] = c[k];
        nt[(k + 1 + turn) % 4] = t[k];
      }
      std::copy(nc, nc + 4, c);
      std::copy(nt, nt + 4, t);
    }
    if (g.cards == 0 && d.banners())
      nkbanner(g, "*------------------  Element Data for Shell Elements  -------------------*");
    nkadd(g, d.two() ? "(1p,i8,i5,4i8,/,4e10.3)" : "(1p,i5,i5,5x,4i5,4e10.3)",
          {++g.cards, f[Fc4w::mat], c[0], c[1], c[2], c[3], t[0], t[1], t[2], t[3]});
  }
  return g;
}

}  // namespace hx
