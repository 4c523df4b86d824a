// Blude parts: see bludepart.h.
#include "partphase/build/bludepart.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "core/elemgeom.h"
#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetedges.h"
#include "geometry/projection/quadclosest.h"
#include "input/message.h"
#include "part/bbstore.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/wirechains.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The casts do no checking: a negative index would wrap to a huge subscript, so callers must pass
// zero or more.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The block node of layer l (from the initial face) at index a of the
// face's first other direction and b of its second.
struct Facegrid {
  // Faces 1 and 2 bound the i direction, 3 and 4 the j direction, 5 and 6 the k direction.
  hxint face = 1, ni = 1, nj = 1, nk = 1;
  hxint layers() const { return face <= 2 ? ni : face <= 4 ? nj : nk; }
  hxint na() const { return face <= 4 ? (face <= 2 ? nj : ni) : ni; }
  hxint nb() const { return face <= 4 ? nk : nj; }
  Vec3 X(hxint l, hxint a, hxint b) const {
    const hxint d = face <= 2 ? 0 : face <= 4 ? 1 : 2;
    const hxint n = layers();
    // Layer 1 must lie on the initial face, so an even face counts backwards: on face 4 with nj =
    // 5, layer 1 is j = 5 and layer 5 is j = 1.
    const hxint li = face % 2 == 1 ? l : n + 1 - l;
    hxint idx[3];
    idx[d] = li;
    idx[d == 0 ? 1 : 0] = a;
    idx[d == 2 ? 1 : 2] = b;
    const hxint p = idx[0] + ni * ((idx[1] - 1) + nj * (idx[2] - 1));
    return {wareal(wa::xcoord, p), wareal(wa::ycoord, p), wareal(wa::zcoord, p)};
  }
  // r1 and r2 count cells from 0. The corner order does not depend on the layer, so parameters
  // found in a cell of layer 1 carry over to the matching cell of another layer.
  void cell(hxint l, hxint r1, hxint r2, Vec3 c[4]) const {
    c[0] = X(l, r1 + 1, r2 + 1);
    c[1] = X(l, r1 + 1, r2 + 2);
    c[2] = X(l, r1 + 2, r2 + 2);
    c[3] = X(l, r1 + 2, r2 + 1);
  }
};

// The layers of every node: each node follows the block's mesh line
// through the point of the initial face nearest it, its offset from that
// point fading from the whole at layer 1 to none at the last layer.
void makelayers(Bludestate& s, const Facegrid& g) {
  const hxint m = s.m, n = g.layers();
  // Layer l of node L sits at (l - 1) * m + L - 1. Just the first m stored values are read, so a
  // second run starts again from the base nodes even when the state already holds all layers.
  std::vector<double> x(at(n * m)), y(at(n * m)), z(at(n * m));
  std::copy(s.x.begin(), s.x.begin() + m, x.begin());
  std::copy(s.y.begin(), s.y.begin() + m, y.begin());
  std::copy(s.z.begin(), s.z.begin() + m, z.begin());
  const hxint na = g.na(), nb = g.nb();
  std::vector<Vec3> P(at(n));
  for (hxint L = 1; L <= m; ++L) {
    const Vec3 node{x[at(L - 1)], y[at(L - 1)], z[at(L - 1)]};
    double best = bigreal, bs = 0.0, bt = 0.0;
    hxint b1 = -1, b2 = -1;
    for (hxint r1 = 0; r1 + 1 < na; ++r1)
      for (hxint r2 = 0; r2 + 1 < nb; ++r2) {
        Vec3 c[4], nrm;
        g.cell(1, r1, r2, c);
        double s1 = 0.0, t1 = 0.0;
        // A cell with a nonzero result is passed over. If that happens for all cells, b1 stays -1
        // and the node is treated as having no mesh line.
        if (quadclosest(c, node, nrm, s1, t1) != 0) continue;
        const double dist = norm(quadpoint(c, s1, t1) - node);
        // The strict comparison keeps the first cell on a tie, as when the nearest point lies on
        // an edge shared by two cells.
        if (dist < best) best = dist, bs = s1, bt = t1, b1 = r1, b2 = r2;
      }
    // A face of no cell gives no line: the node stays put in every layer.
    if (b1 < 0) {
      for (hxint l = 2; l <= n; ++l) {
        x[at((l - 1) * m + L - 1)] = node.x;
        y[at((l - 1) * m + L - 1)] = node.y;
        z[at((l - 1) * m + L - 1)] = node.z;
      }
      continue;
    }
    // Evaluating the same cell and parameters on successive layers traces the mesh line; P[0] is
    // the point nearest the node.
    for (hxint l = 1; l <= n; ++l) {
      Vec3 c[4];
      g.cell(l, b1, b2, c);
      P[at(l - 1)] = quadpoint(c, bs, bt);
    }
    const Vec3 d = P[0] - node;
    double S = 0.0;
    std::vector<double> sigma(at(n), 0.0);
    for (hxint l = 2; l <= n; ++l) {
      const Vec3 step = P[at(l - 1)] - P[at(l - 2)];
      if (dot(step, step) > 0.0) S += norm(step);
      sigma[at(l - 1)] = S;
    }
    // On a line of no length w = 0 avoids the division and holds u at 0. Its points coincide, so
    // the node keeps its place in all layers.
    const double w = S > 0.0 ? 1.0 / S : 0.0;
    for (hxint l = 2; l <= n; ++l) {
      // The fraction goes by distance along the line, not by layer number: with sigma 0, 1, 4 the
      // middle layer has u = 0.25 and keeps three quarters of the offset.
      const double u = sigma[at(l - 1)] * w;
      // From the node itself (P - d at u = 0) to the mesh line's own point.
      const Vec3 q = (1.0 - u) * (P[at(l - 1)] - d) + u * P[at(l - 1)];
      x[at((l - 1) * m + L - 1)] = q.x;
      y[at((l - 1) * m + L - 1)] = q.y;
      z[at((l - 1) * m + L - 1)] = q.z;
    }
  }
  s.x = std::move(x);
  s.y = std::move(y);
  s.z = std::move(z);
  // A nonzero s.n also tells bludebuild that the layers exist and can be reused by later copies.
  s.n = n;
}

// The boundary chains of the bases, in loop order.
std::vector<std::vector<hxint>> boundarychains(const Bludestate& s) {
  std::vector<Facet4> facets(s.quads.begin(), s.quads.end());
  const Incidence inc = facetincidence(facets, s.m);
  Edgelists e = facetadj(facets, inc, s.m);
  std::vector<std::vector<hxint>> chains;
  int phase = 1;
  for (;;) {
    std::vector<hxint> c = edgechain(phase, e, s.m);
    // An empty chain is the end mark, so a base without boundary chains gives an empty result.
    if (c.empty()) break;
    chains.push_back(std::move(c));
  }
  return chainorder(chains);
}

// The run of boundary nodes from corner c1 to corner c2 (1..k + 1).
std::vector<hxint> boundaryrun(const std::vector<std::vector<hxint>>& chains, hxint c1, hxint c2) {
  // Corner c is the first node of chain c, and k + 1 stands for the end of the last chain. The
  // caller must have checked that there are chains and that both corners lie in 1..k + 1.
  const hxint k = static_cast<hxint>(chains.size());
  if (c1 == k + 1) {
    c1 = 1;
    if (c2 == k + 1) c2 = 1;
  }
  // Equal corners give a single node, not a full turn. The full turn is asked for as 1 to k + 1,
  // which is why c2 = k + 1 is left alone when c1 is 1.
  if (c1 == c2) return {chains[at(c1 - 1)].front()};
  std::vector<hxint> run;
  hxint c = c1;
  for (hxint guard = 0; guard < k; ++guard) {
    const auto& ch = chains[at(c - 1)];
    // After the first chain the leading node is skipped, since it repeats the last node of the
    // chain before it.
    for (std::size_t q = run.empty() ? 0 : 1; q < ch.size(); ++q) run.push_back(ch[q]);
    ++c;
    if (c == c2) break;
    // Past the last chain the walk wraps to chain 1 unless the run ends there: with k = 4, corners
    // 3 to 1 take chains 3 and 4, and so do corners 3 to 5.
    if (c > k) {
      if (c2 == k + 1) break;
      c = 1;
      if (c == c2) break;
    }
  }
  return run;
}

// One "bludebb" interface: the points of the run over layers lo..hi.
void bludebbrec(const Bludestate& s, hxint iface, const std::vector<hxint>& run, hxint lo, hxint hi) {
  const hxint count = static_cast<hxint>(run.size()), g = hi - lo + 1;
  const hxint cg = count * g;
  // The points go behind what the array already holds. They form four stretches of cg words: x, y,
  // z and the point's own number.
  const hxint off = walen(wa::surfaces);
  waensure(wa::surfaces, off + 4 * cg);
  // Records have a fixed size and are placed by interface number, so the arrays need to reach this
  // interface even if lower numbers are unused.
  if (walen(wa::bbif99) < bbrec::realwords * iface) waensure(wa::bbif99, bbrec::realwords * iface);
  if (walen(wa::bbifint) < bbrec::words * iface) waensure(wa::bbifint, bbrec::words * iface);
  wacommit();
  const auto point = [&](hxint i, hxint l) {
    const hxint p = (l - 1) * s.m + run[at(i - 1)] - 1;
    return Vec3{s.x[at(p)], s.y[at(p)], s.z[at(p)]};
  };
  for (hxint l = lo; l <= hi; ++l)
    for (hxint i = 1; i <= count; ++i) {
      // Points run fastest along the boundary. With count = 5, lo = 2 and hi = 4, cg is 15, and
      // point 2 of layer 3 has q = 7: x is at off + 7, y at off + 22, z at off + 37 and the number
      // at off + 52.
      const hxint q = (l - lo) * count + i;
      const Vec3 v = point(i, l);
      wasetreal(wa::surfaces, off + q, v.x);
      wasetreal(wa::surfaces, off + cg + q, v.y);
      wasetreal(wa::surfaces, off + 2 * cg + q, v.z);
      wasetint(wa::surfaces, off + 3 * cg + q, q);
    }
  const hxint r99 = bbrec::realwords * (iface - 1);
  // The four corners go round the grid rather than row by row. They are stored twice, in words 2
  // to 13 and 16 to 27, around the two dimensions in words 14 and 15.
  const Vec3 cs[4] = {point(1, lo), point(count, lo), point(count, hi), point(1, hi)};
  wasetreal(wa::bbif99, r99 + 1, static_cast<double>(cg));
  for (int c = 0; c < 4; ++c) {
    const double v[3] = {cs[c].x, cs[c].y, cs[c].z};
    for (int d = 0; d < 3; ++d) {
      wasetreal(wa::bbif99, r99 + 2 + 3 * c + d, v[d]);
      wasetreal(wa::bbif99, r99 + 16 + 3 * c + d, v[d]);
    }
  }
  wasetreal(wa::bbif99, r99 + 14, static_cast<double>(count));
  wasetreal(wa::bbif99, r99 + 15, static_cast<double>(g));
  const hxint r160 = bbrec::words * (iface - 1);
  const hxint words[12] = {0, 1, count, g, off, -1, 1, 6, 1, count, 1, g};
  // Word 6 is left as it stands in the array; the -1 in the table merely holds its position and is
  // not written.
  for (hxint w = 1; w <= 12; ++w)
    if (w != 6) wasetint(wa::bbifint, r160 + w, words[w - 1]);
  waensuremin(wa::surfpiccoord, 3 * cg);
  bbraisehighest(iface);
}

// The "bludebb" records of the part.
void bludebbs(const Bludestate& s, hxint face) {
  const hxint k = static_cast<hxint>(s.chains.size());
  const int d = face <= 2 ? 0 : face <= 4 ? 1 : 2;
  for (const Precitem it : precrecords(Plist::bludebb)) {
    const auto w = [&](Iword x) { return precword(it.pos, x); };
    const hxint iface = w(Bludebbw::iface), c1 = w(Bludebbw::corner1), c2 = w(Bludebbw::corner2);
    // The corners are checked before boundaryrun, which indexes the chains without a test. A base
    // with no boundary chains gets the same warning.
    if (k == 0 || c1 > k + 1 || c2 > k + 1 || c1 < 1 || c2 < 1) {
      putmsgtext(" warning - corner for Blude BB " + fmti(iface, 6) + " too large");
      continue;
    }
    // The reduced indices in the layer direction, as full ones: layer numbers.
    const auto full = [&](hxint r) { return r >= 1 && r <= idxtab.nred[d] ? idxtab.red[d][r - 1] : 0; };
    hxint lo = full(w(Regionw::lo + d)), hi = full(w(Regionw::hi + d));
    // The swap accepts the range in either order and moves a failed look-up (0) into lo, so the
    // one test lo < 1 below catches a failure at either end. Such records are skipped without a
    // message.
    if (lo > hi) std::swap(lo, hi);
    if (lo < 1 || hi > s.n || iface < 1 || iface > bbmaxinterfaces) continue;
    bludebbrec(s, iface, boundaryrun(s.chains, c1, c2), lo, hi);
  }
}

// The bricks of the bases.
void bricks(const Bludestate& s, hxint n0, bool& first) {
  const hxint m = s.m, n = s.n;
  // Edges are stored smaller node first, so an edge is found whichever way the chain or the quad
  // runs along it.
  std::set<std::pair<hxint, hxint>> boundary;
  for (const auto& ch : s.chains)
    for (std::size_t q = 0; q + 1 < ch.size(); ++q) boundary.insert(std::minmax(ch[q], ch[q + 1]));
  const auto onboundary = [&](hxint u, hxint v) { return boundary.count(std::minmax(u, v)) != 0; };
  const hxint mat = genstate.defmat;
  for (const auto& q : s.quads) {
    const hxint a = q[0], b = q[1], c = q[2], dd = q[3];
    hxint edges = 0;
    if (onboundary(b, c)) edges |= 1;
    if (onboundary(dd, a)) edges |= 2;
    // A triangle repeats its third node as the fourth; that side has no length and gets no face
    // bit.
    if (c != dd && onboundary(c, dd)) edges |= 4;
    if (onboundary(a, b)) edges |= 8;
    double x[8], y[8], z[8];
    const hxint corner[4] = {a, b, c, dd};
    for (int k = 0; k < 8; ++k) {
      // The first two layers make up the trial brick, so the state must hold at least two layers
      // here.
      const hxint p = (k < 4 ? 0 : m) + corner[k % 4] - 1;
      x[k] = s.x[at(p)], y[k] = s.y[at(p)], z[k] = s.z[at(p)];
    }
    const double orient = hexcentrejac(x, y, z);
    // The node order is turned over when the sign of the trial brick's Jacobian disagrees with the
    // sign of xfstack.handed. The decision is taken once per quad and holds for its whole column
    // of bricks.
    const bool exchanged = (xfstack.handed <= 0.0) != (orient <= 0.0);
    for (hxint l = 1; l < n; ++l) {
      hxint rec[10] = {};
      // With n0 = 100, m = 20, corner 7 and l = 3, the two layers give nodes 147 and 167; an
      // exchange puts 167 among nodes 1-4 and 147 among nodes 5-8.
      const hxint low = exchanged ? l : l - 1, high = exchanged ? l - 1 : l;
      for (int k = 0; k < 4; ++k) {
        rec[k] = n0 + low * m + corner[k];
        rec[4 + k] = n0 + high * m + corner[k];
      }
      hxint flags = edges;
      // Bit 32 for nodes 1-4 on an end layer, 16 for nodes 5-8.
      if (l == 1) flags |= exchanged ? 16 : 32;
      if (l == n - 1) flags |= exchanged ? 32 : 16;
      // Bit 64 marks the first brick of the instance. It is no face, so the count below masks it
      // out: in a single-layer part a brick with edge bits 1 and 8 has 57 in the low six bits,
      // four faces.
      if (first) flags |= 64;
      first = false;
      rec[Br8w::mat] = mat;
      rec[Br8w::flags] = flags;
      meshadd(&Meshcounts::nbrick8);
      meshadd(&Meshcounts::nbrick8b);
      meshadd(&Meshcounts::nlinface, std::popcount(static_cast<unsigned>(flags & 63)));
      scrbr8put(rec);
    }
  }
  if (mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
}

// The wire frame: each corner's line through the layers, then the chains
// on layer 1 and on the last layer.
hxint wireframe(const Bludestate& s, hxint n0) {
  std::vector<hxint> words;
  std::vector<hxint> seen;
  std::vector<hxint> ends;
  for (const auto& ch : s.chains) ends.push_back(ch.front());
  for (const auto& ch : s.chains) ends.push_back(ch.back());
  for (const hxint c : ends) {
    // Neighbouring chains share their end nodes, so repeats are dropped: a closed loop of four
    // chains lists eight ends but yields four lines.
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    // A chain is written as its node count followed by the node numbers.
    words.push_back(s.n);
    for (hxint l = 1; l <= s.n; ++l) words.push_back(n0 + (l - 1) * s.m + c);
  }
  for (const hxint l : {hxint{1}, s.n})
    for (const auto& ch : s.chains) {
      words.push_back(static_cast<hxint>(ch.size()));
      for (const hxint v : ch) words.push_back(n0 + (l - 1) * s.m + v);
    }
  return appendchainwords(words);
}

}  // namespace

hxint fsetquads(std::string_view name, hxint n) {
  Bludestate& s = partphase::bludestate;
  // The state is cleared first, so a failed call leaves m = 0, on which bludebuild does nothing,
  // and a good one leaves n = 0, which makes it build the layers afresh.
  s = Bludestate{};
  const bool named = fsetlookup(name) != 0;  // before the look-up that makes it
  std::vector<std::array<hxint, 4>> quads;
  for (hxint kind = 1; kind <= 2; ++kind) {
    const hxint first = kind == 2 ? 5 : 4;  // the nodes follow the second key of kind 2
    const std::vector<hxint> words = fsetmembers(name, kind);
    // A record is 13 words; an incomplete one at the end is ignored.
    for (std::size_t e = 0; e + 13 <= words.size(); e += 13)
      quads.push_back({words[e + at(first - 1)], words[e + at(first)], words[e + at(first + 1)],
                       words[e + at(first + 2)]});
  }
  // Local numbers in order of first appearance; a node the mesh does not
  // hold yet has no place to be taken from.
  const bool held = std::all_of(quads.begin(), quads.end(), [n](const std::array<hxint, 4>& q) {
    return std::all_of(q.begin(), q.end(), [n](hxint v) { return v >= 1 && v <= n; });
  });
  // One node outside 1..n discards the whole set, which then ends in the same error as an empty
  // set. This also keeps the subscripts of local in range.
  if (!held) quads.clear();
  std::vector<hxint> local(at(n + 1), 0);
  for (auto& q : quads)
    for (hxint& v : q) {
      // Quads (12, 15, 19, 14) and (15, 22, 30, 19) give the global list 12, 15, 19, 14, 22, 30,
      // and the second quad becomes (2, 5, 6, 3).
      if (local[at(v)] == 0) {
        s.global.push_back(v);
        local[at(v)] = static_cast<hxint>(s.global.size());
      }
      v = local[at(v)];
    }
  if (s.global.empty()) {
    s = Bludestate{};
    char field[8];
    putfield(field, 8, name);
    inputerrtext(!named ? " error - face set " + std::string(trimmed(name.data(), std::min<std::size_t>(name.size(), 8))) + " does not exist"
                                       : " error - face set " + std::string(field, 8) + " cannot be extruded - 0 contents");
    return 1;
  }
  s.m = static_cast<hxint>(s.global.size());
  s.quads = std::move(quads);
  for (const hxint v : s.global) {
    s.x.push_back(wareal(wa::work7, nodecolpos(n, Nodecol::x, v)));
    s.y.push_back(wareal(wa::work7, nodecolpos(n, Nodecol::y, v)));
    s.z.push_back(wareal(wa::work7, nodecolpos(n, Nodecol::z, v)));
  }
  return 0;
}

std::vector<std::vector<hxint>> chainorder(const std::vector<std::vector<hxint>>& chains) {
  const hxint k = static_cast<hxint>(chains.size());
  if (k == 0) return {};
  // Links: +j when the shared node is chain j's first, -j its last; 0 none.
  std::vector<hxint> startlink(at(k + 1), 0), endlink(at(k + 1), 0);
  const auto link = [&](hxint node, hxint self) {
    // The first match wins, with a chain's front tested before its back.
    for (hxint j = 1; j <= k; ++j) {
      if (j == self) continue;
      if (chains[at(j - 1)].front() == node) return j;
      if (chains[at(j - 1)].back() == node) return -j;
    }
    return hxint{0};
  };
  // A lone chain has no other to link to, so it is linked to itself.
  if (k == 1) {
    startlink[1] = -1;
    endlink[1] = 1;
  } else {
    for (hxint i = 1; i <= k; ++i) {
      startlink[at(i)] = link(chains[at(i - 1)].front(), i);
      endlink[at(i)] = link(chains[at(i - 1)].back(), i);
    }
  }
  // The magnitude is the chain's place in the result, and a negative sign means it has to be
  // reversed.
  std::vector<hxint> order(at(k + 1), 0);
  hxint next = 0;
  for (hxint i = 1; i <= k; ++i) {
    if (order[at(i)] != 0) continue;
    order[at(i)] = ++next;
    const auto& ch = chains[at(i - 1)];
    if (ch.front() == ch.back()) continue;
    hxint to = endlink[at(i)];
    for (hxint guard = 0; guard < k && to != 0; ++guard) {
      const hxint j = to < 0 ? -to : to;
      // Coming back to the starting chain, or to one already placed, closes the walk; the outer
      // loop then starts the next loop from the lowest chain left.
      if (j == i || order[at(j)] != 0) break;
      if (to > 0) {
        order[at(j)] = ++next;
        to = endlink[at(j)];
      } else {
        // A chain met at its last node is walked backwards, so the walk goes on from its first
        // node. For {1,2,3}, {5,4,3}, {5,6,1} the second is reversed and the result is {1,2,3},
        // {3,4,5}, {5,6,1}.
        order[at(j)] = -(++next);
        to = startlink[at(j)];
      }
    }
  }
  std::vector<std::vector<hxint>> out(at(k));
  for (hxint i = 1; i <= k; ++i) {
    const hxint o = order[at(i)];
    std::vector<hxint> c = chains[at(i - 1)];
    if (o < 0) std::reverse(c.begin(), c.end());
    out[at((o < 0 ? -o : o) - 1)] = std::move(c);
  }
  return out;
}

void bludebuild(hxint face, hxint copy, hxint& wirewords) {
  Bludestate& s = partphase::bludestate;
  if (s.m == 0) return;
  if (copy == 0 || s.n == 0) {
    const Facegrid g{face, genstate.ni, genstate.nj, genstate.nk};
    makelayers(s, g);
    s.chains = boundarychains(s);
  }
  const hxint part = parmget(parm::nparts);
  // This must be read before the nodes are added: bricks and wireframe work out node numbers as n0
  // + (l - 1) * m + L, which holds because the loop below adds the nodes in exactly that order.
  const hxint n0 = mesh.nnode;
  for (hxint l = 1; l <= s.n; ++l)
    for (hxint L = 1; L <= s.m; ++L) {
      const hxint p = (l - 1) * s.m + L - 1;
      scrndadd(s.x[at(p)], s.y[at(p)], s.z[at(p)], 0, partbox(part));
      meshadd(&Meshcounts::nnode);
    }
  bludebbs(s, face);
  bool first = true;
  bricks(s, n0, first);
  wirewords += wireframe(s, n0);
}

// With m back at 0, bludebuild returns at once until fsetquads has read a face set again.
void bludepartreset() { partphase::bludestate = Bludestate{}; }

}  // namespace hx
