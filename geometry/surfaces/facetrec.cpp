// The facet surface record: see facetrec.h.
#include "geometry/surfaces/facetrec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/ptmerge.h"
#include "geometry/projection/bingrid.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

// Length given to the scratch list shared by the two bin passes in facetstore, 65536 words.
constexpr std::size_t celllistroom = 1 << 16;

// Keeps the bit pattern of the real, not its rounded value, so that reals and integers can share
// one vector of words. Such a word has to be read back as a real.
std::int64_t realword(double v) { return std::bit_cast<std::int64_t>(v); }

}  // namespace

void facetmerge(const std::vector<double>& x, const std::vector<double>& y,
                const std::vector<double>& z, std::vector<hxint>& node, std::vector<Vec3>& nodes) {
  const hxint nn = binsetup(x, y, z, node, geomset().smgap);
  nodes.assign(static_cast<std::size_t>(nn), Vec3{});
  // The first vertex of each number, which takes the next number in turn.
  hxint seen = 0;
  // This relies on numbers being handed out in order of first appearance. With node = 1, 2, 1, 3
  // the vertices 0, 1 and 3 are stored, and vertex 2 is passed over because its number is not
  // above seen.
  for (std::size_t k = 0; k < x.size(); ++k)
    if (node[k] > seen) nodes[static_cast<std::size_t>(seen++)] = {x[k], y[k], z[k]};
}

void facetmerge(const std::vector<Vec3>& vertices, std::vector<hxint>& node,
                std::vector<Vec3>& nodes) {
  std::vector<double> x(vertices.size()), y(vertices.size()), z(vertices.size());
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    x[k] = vertices[k].x;
    y[k] = vertices[k].y;
    z[k] = vertices[k].z;
  }
  facetmerge(x, y, z, node, nodes);
}

void facetxform(std::vector<Vec3>& nodes, const double xf[12]) {
  for (Vec3& p : nodes) {
    // The marker is tested on x alone and by exact equality. Transforming it would give an
    // ordinary-looking coordinate that facetstore would then count into the box.
    if (p.x == -3.16e18) continue;
    // The braces build the whole new point before the assignment, so all three rows use the old x,
    // y and z.
    p = {xf[3] * p.x + xf[4] * p.y + xf[5] * p.z + xf[0],
         xf[6] * p.x + xf[7] * p.y + xf[8] * p.z + xf[1],
         xf[9] * p.x + xf[10] * p.y + xf[11] * p.z + xf[2]};
  }
}

void facetdropcollapsed(std::vector<Facet4>& facets) {
  // The fourth node is not compared, because a fourth equal to the third is how a triangle is
  // written: {1, 2, 3, 3} stays, {1, 2, 1, 3} goes.
  std::erase_if(facets, [](const Facet4& f) { return f[0] == f[1] || f[1] == f[2] || f[0] == f[2]; });
}

// The record is assembled in local vectors, and array 46 grows only after both bin passes have
// succeeded. On status 1 neither the array nor offset has been changed here, though raisepicgrid
// has already been called.
hxint facetstore(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                 const double* xf, hxint& offset, const Facettail* tail) {
  const hxint nn = static_cast<hxint>(nodes.size()), nf = static_cast<hxint>(facets.size());
  raisepicgrid(nn);
  std::vector<double> x(nodes.size()), y(nodes.size()), z(nodes.size());
  double box[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    x[k] = nodes[k].x, y[k] = nodes[k].y, z[k] = nodes[k].z;
    const double v[3] = {x[k], y[k], z[k]};
    if (v[0] == -3.16e18) continue;
    for (int d = 0; d < 3; ++d) {
      box[2 * d] = std::min(box[2 * d], v[d]);
      box[2 * d + 1] = std::max(box[2 * d + 1], v[d]);
    }
  }
  double ext[3];
  for (int d = 0; d < 3; ++d) {
    // An axis is still inverted here when no defined node contributed to it; it becomes the single
    // point 0.
    if (box[2 * d] > box[2 * d + 1]) box[2 * d] = box[2 * d + 1] = 0.0;
    // An extent of 0 to 10 becomes -0.05 to 10.05. A flat axis gets no widening, keeps extent 0
    // and so ends up with one bucket.
    const double w = 0.005 * (box[2 * d + 1] - box[2 * d]);
    box[2 * d] -= w;
    box[2 * d + 1] += w;
    ext[d] = box[2 * d + 1] - box[2 * d];
  }
  // The bucket grid: refined at most twice while few cells are occupied.
  std::vector<hxint> flat(static_cast<std::size_t>(4 * nf));
  for (std::size_t f = 0; f < facets.size(); ++f)
    for (int c = 0; c < 4; ++c) flat[4 * f + static_cast<std::size_t>(c)] = facets[f][static_cast<std::size_t>(c)];
  const Facetlist fl{flat, 4, nf, -1};
  double c = binsize(std::max<hxint>(nn, 1), ext[0], ext[1], ext[2]);
  // Written as a negation so that a NaN is replaced as well as zero or a negative size; c is a
  // divisor below.
  if (!(c > 0.0)) c = 1.0;
  Bingrid g;
  std::vector<hxint> start, cells(celllistroom), memo;
  hxint E = 0;
  for (int refine = 0;; ++refine) {
    g = Bingrid{box[0], box[2], box[4], 1.0 / c, static_cast<hxint>(ext[0] / c) + 1,
                static_cast<hxint>(ext[1] / c) + 1, static_cast<hxint>(ext[2] / c) + 1};
    start.assign(static_cast<std::size_t>(g.ncell() + 2), 0);
    double f = 0.0;
    if (binfacetcnt(x, y, z, fl, g, nn, start, cells, E, f, &memo) != 0) return 1;
    // A direction with a single bucket stops the refinement, so a flat mesh lying in a coordinate
    // plane is binned once. Otherwise f is above 0.2 here and the cell always shrinks: f = 0.6
    // leaves a quarter of the old edge.
    if (std::min({g.nx, g.ny, g.nz}) < 2 || f <= 0.2 || refine == 2) break;
    c = c * 0.15 / f;
  }
  // E, start and memo come from the last counting pass, so the fill must use the same grid g.
  std::vector<hxint> entries(static_cast<std::size_t>(E));
  if (binfacetfill(x, y, z, fl, g, nn, start, entries, cells, &memo) != 0) return 1;
  const hxint nb = g.ncell();
  const hxint a = walen(wa::surfaces);
  // Coordinates, index and entries take 3nn + nb + 2 + E words, and the record begins nn words
  // after them. With nn = 4, nb = 8 and E = 10 the entries end at a + 32 and o is a + 36.
  const hxint o = a + 4 * nn + nb + E + 2;
  // The record behind the header, built as words.
  const Incidence inc = facetincidence(facets, nn);
  // Word nn + 1 of the start table is one past the last list entry, so t is the total length of
  // the lists.
  const hxint t = inc.start[static_cast<std::size_t>(nn)] - 1;
  std::vector<std::int64_t> w(static_cast<std::size_t>(facw::header), 0);
  // Room for the facets, the incidence lists and about 1.5 edges a facet,
  // so that the record is not moved while it grows.
  w.reserve(static_cast<std::size_t>(facw::header + 7 * nf + nn + 1000) + inc.list.size() +
            (tail != nullptr ? tail->words.size() : 0));
  double measure = 0.0;
  auto d2 = [&](hxint p, hxint q) { return norm2(nodes[static_cast<std::size_t>(p - 1)] - nodes[static_cast<std::size_t>(q - 1)]); };
  for (const Facet4& f : facets) {
    for (hxint v : f) w.push_back(v);
    // Squared lengths are compared, and the root is taken once when the header is filled. A
    // triangle with sides 3, 4 and 5 gives 25 here and 5 there. A quadrilateral contributes its
    // diagonals only.
    if (f[3] == f[2]) measure = std::max({measure, d2(f[0], f[1]), d2(f[1], f[2]), d2(f[2], f[0])});
    else measure = std::max({measure, d2(f[0], f[2]), d2(f[1], f[3])});
  }
  for (hxint i = 0; i < nn; ++i) w.push_back(inc.start[static_cast<std::size_t>(i)]);
  w.push_back(t + 1);
  w.push_back(t + 1);
  w.insert(w.end(), inc.list.begin(), inc.list.end());
  w.insert(w.end(), 3, 0);
  hxint nbound = 0;
  if (tail != nullptr) {
    w.insert(w.end(), tail->words.begin(), tail->words.end());
    nbound = tail->nbound;
  }
  // Appends each chain behind its length until edgechain returns an empty one. As no stored length
  // is zero, a zero word can end the area. The edge lists are taken by value, and phase carries
  // over from call to call.
  auto chains = [&](Edgelists e) {
    int phase = 1;
    hxint count = 0;
    for (;;) {
      const std::vector<hxint> ch = edgechain(phase, e, nn);
      if (ch.empty()) break;
      w.push_back(static_cast<hxint>(ch.size()));
      w.insert(w.end(), ch.begin(), ch.end());
      ++count;
    }
    return count;
  };
  if (tail == nullptr) {
    nbound = chains(facetadj(facets, inc, nn));
    // These chains must follow the boundary chains, since only the header's boundary count tells
    // the two kinds apart. Their own number is therefore dropped. A tolerance of -1 or less leaves
    // them out.
    if (geomset().fetol > -1.0) (void)chains(featureedges(nodes, facets, inc, nn, geomset().fetol));
    w.push_back(0);
    const auto edges = facetedges(facets, inc, nn);
    w.push_back(static_cast<hxint>(edges.size()));
    for (const auto& e : edges) {
      w.push_back(e[0]);
      w.push_back(e[1]);
    }
  }
  // The header.
  w[facw::nf - 1] = realword(static_cast<double>(nf));
  w[facw::measure - 1] = realword(measure > 0.0 ? std::sqrt(measure) : 0.0);
  for (int k = 0; k < 6; ++k) w[static_cast<std::size_t>(facw::box - 1 + k)] = realword(box[k]);
  w[facw::nn - 1] = realword(static_cast<double>(nn));
  // Stored as a plain integer, unlike the counts around it, as is nbound below.
  w[facw::nodes - 1] = a;
  w[facw::nbx - 1] = realword(static_cast<double>(g.nx));
  // The facw positions count from 1 and w from 0, so index nbx is word 12, the second bucket
  // count.
  w[facw::nbx] = realword(static_cast<double>(g.ny));
  w[facw::nbx + 1] = realword(static_cast<double>(g.nz));
  w[facw::cell - 1] = realword(c);
  for (int k = 0; k < 12; ++k) w[static_cast<std::size_t>(facw::xform - 1 + k)] = realword(xf != nullptr ? xf[k] : 0.0);
  w[facw::nbound - 1] = nbound;
  // Array 46: the nodes, the buckets, the record.
  waensure(wa::surfaces, o + static_cast<hxint>(w.size()));
  const Wapin pin;
  // The raw pointer is taken only after waensure has settled the array's length, and pin is
  // checked once the last copy is done. base[a] is element a + 1.
  std::int64_t* base = wordptr(wabase(wa::surfaces));
  for (hxint k = 0; k < nn; ++k) {
    base[a + k] = realword(x[static_cast<std::size_t>(k)]);
    base[a + nn + k] = realword(y[static_cast<std::size_t>(k)]);
    base[a + 2 * nn + k] = realword(z[static_cast<std::size_t>(k)]);
  }
  std::memcpy(base + a + 3 * nn, start.data(), start.size() * sizeof(hxint));
  std::memcpy(base + a + 3 * nn + nb + 2, entries.data(), entries.size() * sizeof(hxint));
  std::memcpy(base + o, w.data(), w.size() * sizeof(std::int64_t));
  pin.check();
  offset = o;
  return 0;
}

// Finds the tail by walking the record, since the header does not hold its position. The copied
// words contain node numbers, so the tail fits only a record whose nodes are numbered the same
// way.
Facettail facettail(hxint o) {
  Facettail t;
  const hxint nf = static_cast<hxint>(wareal(wa::surfaces, o + facw::nf));
  const hxint nn = static_cast<hxint>(wareal(wa::surfaces, o + facw::nn));
  const hxint B = o + facw::header + 4 * nf;
  const hxint entries = waint(wa::surfaces, B + nn + 1) - 1;
  // For one triangle on 3 nodes the start table takes B+1 to B+5, the lists B+6 to B+8 and the
  // zeros B+9 to B+11, so the chains begin at B+12.
  hxint w = B + nn + 2 + entries + 3 + 1;  // the first chain word
  const hxint from = w;
  while (waint(wa::surfaces, w) != 0) w += waint(wa::surfaces, w) + 1;
  // w now stands on the ending zero, with the edge count next. Three edges make the last word w +
  // 7.
  const hxint ne = waint(wa::surfaces, w + 1);
  const hxint to = w + 1 + 2 * ne;
  for (hxint k = from; k <= to; ++k) t.words.push_back(waint(wa::surfaces, k));
  t.nbound = waint(wa::surfaces, o + facw::nbound);
  return t;
}

}  // namespace hx
