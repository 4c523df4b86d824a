// The lattice generator's driver, its command file, the faces and the
// boundary order, the numbering and the transfer tables: see latgen.h.
#include "partphase/build/latgen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "core/vecops.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "partphase/build/latregion.h"

namespace hx {

namespace {

Lattice current;

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The far node of edge e from node n.
hxint farnode(const Latedge& e, hxint n) { return e.a == n ? e.b : e.a; }

Vec3 endpoint(const Lattice& lat, hxint n, hxint kind) {
  const Latnode& d = lat.nodes[at(n)];
  return d.pt[latslot(d, kind)];
}

hxint endnumber(const Lattice& lat, hxint n, hxint kind) {
  const Latnode& d = lat.nodes[at(n)];
  return d.num[latslot(d, kind)];
}

// The three coordinates as printf's "%f" writes them (six decimals),
// blank-separated, appended to out. Below 10^15 the deck fields' fixed form
// in 24 columns gives the same digits, its blanks dropped; std::to_chars
// gives them for any other value ("nan" and "inf" as printf spells them).
void putxyz(std::string& out, Vec3 p) {
  char buf[1024];
  char* e = buf;
  for (const double v : {p.x, p.y, p.z}) {
    if (e != buf) *e++ = ' ';
    if (std::isfinite(v) && std::fabs(v) < 1e15) {
      char f[24];
      fieldf(f, 24, v, 6);
      const char* d = f;
      while (*d == ' ') ++d;
      e = std::copy(d, static_cast<const char*>(f) + 24, e);
    } else {
      // 320 characters hold the widest double in fixed notation.
      e = std::to_chars(e, e + 320, v, std::chars_format::fixed, 6).ptr;
    }
  }
  out.append(buf, e);
}

// The text of the lattice's points as putxyz writes them, each point made
// once: a point is written at the ends of its edges and at the corners of
// its faces, a few times each. The points a node holds are made in one pass
// over the nodes; a slot that holds none is made when it is asked for.
class Pointtext {
 public:
  explicit Pointtext(const Lattice& l) : lat(l), from(l.nodes.size() * 3, unset), size(from.size(), 0) {
    inner.reserve(l.nodes.size());
    text.reserve(l.nodes.size() * 32);  // about 30 characters a point
    for (std::size_t n = 0; n < l.nodes.size(); ++n) {
      const Latnode& d = l.nodes[n];
      inner.push_back(d.status == 1 ? 1 : 0);
      if (d.status == 1) make(n, interior);
      if (d.status != 1 && d.hascol) make(n, colcross);
      if (d.status != 1 && d.hasrow) make(n, rowcross);
    }
  }
  // The point of node n seen from an edge of kind k (latslot's rule),
  // appended to out.
  void put(std::string& out, hxint n, hxint kind) {
    const Latpt slot = inner[at(n)] != 0 ? interior : kind == 1 ? colcross : rowcross;
    const std::size_t k = at(n) * 3 + static_cast<std::size_t>(slot);
    if (from[k] == unset) make(at(n), slot);
    out.append(text, from[k], size[k]);
  }

 private:
  void make(std::size_t n, Latpt slot) {
    const std::size_t k = n * 3 + static_cast<std::size_t>(slot);
    from[k] = text.size();
    putxyz(text, lat.nodes[n].pt[slot]);
    // Three coordinates of at most 320 characters and two blanks.
    size[k] = static_cast<std::uint16_t>(text.size() - from[k]);
  }
  static constexpr std::size_t unset = std::numeric_limits<std::size_t>::max();
  const Lattice& lat;
  std::string text;
  std::vector<std::size_t> from;
  std::vector<std::uint16_t> size;
  std::vector<unsigned char> inner;  // by node, 1 for an interior node
};

// The corners of a face loop from its first corner on (a corner for each
// edge: the end it leads to), the edge that leads to each.
struct Corner {
  hxint node, edge;
};
std::vector<Corner> loopcorners(const Lattice& lat, const Latface& f) {
  std::vector<Corner> out;
  const auto& loop = f.loop;
  if (loop.size() < 2) return out;
  out.reserve(loop.size() + 1);
  const Latedge& e0 = lat.edges[at(loop[0])];
  const Latedge& e1 = lat.edges[at(loop[1])];
  hxint c = (e0.a == e1.a || e0.a == e1.b) ? e0.b : e0.a;
  out.push_back({c, loop[0]});
  for (hxint e : loop) {
    c = farnode(lat.edges[at(e)], c);
    out.push_back({c, e});
  }
  return out;
}

// The signed turn of a walk about the mean of its nodes' normals: negative
// for the faces inside the lattice, which the walk goes round clockwise.
double walkturn(const Lattice& lat, const std::vector<hxint>& walk) {
  Vec3 mean, nrm;
  for (hxint n : walk) {
    mean = mean + lat.nodes[at(n)].pt[interior];
    nrm = nrm + lat.nodes[at(n)].normal;
  }
  mean = (1.0 / static_cast<double>(walk.size())) * mean;
  Vec3 area;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const Vec3 p = lat.nodes[at(walk[i])].pt[interior] - mean;
    const Vec3 q = lat.nodes[at(walk[(i + 1) % walk.size()])].pt[interior] - mean;
    area = area + cross(p, q);
  }
  return dot(area, nrm);
}

// Two edges on one face that is kept. A loop left out does not block the
// face on the other side of the same two edges (a node of two edges has
// the outline on one side and a face on the other).
bool sharesface(const Lattice& lat, const Latedge& a, const Latedge& b) {
  for (hxint f : a.face)
    if (f >= 0 && lat.faces[at(f)].kept && (b.face[0] == f || b.face[1] == f)) return true;
  return false;
}

void putface(Latedge& e, hxint f) {
  if (e.face[0] < 0)
    e.face[0] = f;
  else
    e.face[1] = f;
}

// The first edge of a position's list, -1 when it has none.
hxint firstedge(const Latnode& n, int slot) { return n.links[at(slot)].empty() ? -1 : n.links[at(slot)][0]; }

// The interior edge of node a to node b other than skip, -1 when none.
hxint edgeto(const Lattice& lat, hxint a, hxint b, hxint skip) {
  for (hxint e : lat.nodes[at(a)].links[interior])
    if (e != skip && farnode(lat.edges[at(e)], a) == b) return e;
  return -1;
}

constexpr std::uint32_t nostate = std::numeric_limits<std::uint32_t>::max();

// The place of edge e in an interior list as a walk finds it (the first),
// the list's size when it is not there.
std::size_t listpos(const std::vector<hxint>& l, hxint e) {
  return static_cast<std::size_t>(std::find(l.begin(), l.end(), e) - l.begin());
}

// The chains and rounds of the lattice's face walks. An edge missing from
// its end's list, a state reached from two (an edge twice in one list), or
// more states than the index counts leave it irregular.
void buildwalks(Lattice& lat) {
  Latwalks& w = lat.walks;
  w = Latwalks{};
  w.built = true;
  const std::size_t nn = lat.nodes.size();
  w.first.assign(nn + 1, 0);
  std::size_t total = 0;
  for (std::size_t n = 0; n < nn; ++n) {
    w.first[n] = static_cast<std::uint32_t>(total);
    if (lat.nodes[n].status == 1) total += lat.nodes[n].links[interior].size();
    if (total >= nostate) return;
  }
  w.first[nn] = static_cast<std::uint32_t>(total);
  // By state: the state the step leads to, or how the walk ends there.
  std::vector<std::uint32_t> succ(total, nostate);
  std::vector<unsigned char> ends(total, latround), reached(total, 0);
  for (std::size_t n = 0; n < nn; ++n) {
    const Latnode& d = lat.nodes[n];
    if (d.status != 1) continue;
    const auto& l = d.links[interior];
    for (std::size_t k = 0; k < l.size(); ++k) {
      const std::size_t s = w.first[n] + k;
      if (l.size() == 1) {
        ends[s] = latstop;
        continue;
      }
      const hxint e = l[(k + 1) % l.size()];
      const hxint y = farnode(lat.edges[at(e)], static_cast<hxint>(n));
      if (lat.nodes[at(y)].status != 1) {
        ends[s] = latdrop;
        continue;
      }
      const auto& yl = lat.nodes[at(y)].links[interior];
      const std::size_t j = listpos(yl, e);
      if (j == yl.size()) return;
      const std::size_t t = w.first[at(y)] + j;
      if (reached[t] != 0) return;
      reached[t] = 1;
      succ[s] = static_cast<std::uint32_t>(t);
    }
  }
  w.chain.assign(total, nostate);
  w.pos.assign(total, 0);
  // From s0 along the steps: to the chain's end, or back to s0 in a round.
  const auto lay = [&](std::size_t s0) {
    const auto id = static_cast<std::uint32_t>(w.length.size());
    std::uint32_t p = 0;
    unsigned char end = latround;
    for (std::size_t s = s0;;) {
      w.chain[s] = id;
      w.pos[s] = p++;
      if (succ[s] == nostate) {
        end = ends[s];
        break;
      }
      s = succ[s];
      if (s == s0) break;
    }
    w.length.push_back(p);
    w.end.push_back(end);
  };
  // A state no step reaches heads a chain; those left over lie on rounds.
  for (std::size_t s = 0; s < total; ++s)
    if (reached[s] == 0) lay(s);
  for (std::size_t s = 0; s < total; ++s)
    if (w.chain[s] == nostate) lay(s);
  w.regular = true;
}

// How the walk from state s0, which closes on reaching node b, ends within
// its bound of nedges steps: the loop is dropped (also where the walk stops
// at a node of one edge), or the walk closes (and is then taken to trace
// its loop).
enum class Walkend { drop, closes };
Walkend walkend(const Lattice& lat, std::size_t s0, hxint b, hxint nedges) {
  const Latwalks& w = lat.walks;
  const std::uint32_t c = w.chain[s0], p0 = w.pos[s0], len = w.length[c];
  const bool round = w.end[c] == latround;
  // The steps to b's nearest state ahead: the walk closes at the step
  // before it (the step's edge ends there), or at once on b itself.
  std::uint64_t ahead = std::numeric_limits<std::uint64_t>::max();
  for (std::size_t t = w.first[at(b)]; t < w.first[at(b) + 1]; ++t) {
    if (w.chain[t] != c || (!round && w.pos[t] < p0)) continue;
    ahead = std::min<std::uint64_t>(ahead, (w.pos[t] + static_cast<std::uint64_t>(len) - p0) % len);
  }
  // The last state of a chain ends the walk before its edge is looked at.
  const std::uint64_t last = len - 1 - p0;
  if (ahead == 0) return !round && last == 0 && w.end[c] == latstop ? Walkend::drop : Walkend::closes;
  if (ahead != std::numeric_limits<std::uint64_t>::max())
    return ahead <= static_cast<std::uint64_t>(nedges) ? Walkend::closes : Walkend::drop;
  return Walkend::drop;
}

}  // namespace

std::vector<hxint> Lattice::nodeorder() const {
  std::vector<hxint> v;
  for (hxint i = static_cast<hxint>(nodes.size()) - 1; i >= 0; --i)
    if (!nodes[at(i)].gone) v.push_back(i);
  return v;
}

std::vector<hxint> Lattice::edgeorder() const {
  std::vector<hxint> v;
  for (hxint i = static_cast<hxint>(edges.size()) - 1; i >= 0; --i) v.push_back(i);
  return v;
}

hxint latnodewords(hxint inter) { return satadd(100, satmul(8, satadd(std::max<hxint>(inter, 0), 2))); }

hxint latnodecap(hxint inter) { return std::max<hxint>(waroomwords() / latnodewords(inter), 1); }

hxint Lattice::addnode(hxint row, hxint col) {
  // Each node is counted before it is made: one past the cap asks the work
  // space for more than it holds.
  if (static_cast<hxint>(nodes.size()) >= nodecap)
    waexhausted(satmul(static_cast<hxint>(nodes.size()) + 1, latnodewords(inter)), 0);
  Latnode n;
  n.row = row;
  n.col = col;
  nodes.push_back(n);
  return static_cast<hxint>(nodes.size()) - 1;
}

void Lattice::addedge(hxint a, hxint b, hxint kind) {
  Latedge e;
  e.a = a;
  e.b = b;
  e.kind = kind;
  e.boundary = nodes[at(a)].status == 1 && nodes[at(b)].status == 1 ? 0 : 1;
  const hxint id = static_cast<hxint>(edges.size());
  edges.push_back(std::move(e));
  for (hxint n : {a, b}) {
    const Latpt slot = latslot(nodes[at(n)], kind);
    auto& list = nodes[at(n)].links[at(slot)];
    // An interior node of a quadrilateral lattice takes four edges.
    if (slot == interior && list.capacity() == 0) list.reserve(4);
    list.insert(list.begin(), id);
  }
}

Latpt latslot(const Latnode& n, hxint kind) {
  if (n.status == 1) return interior;
  // A diagonal edge's crossing is stored in the row-crossing slot.
  return kind == 1 ? colcross : rowcross;
}

bool latshared(const Latnode& n) {
  const Vec3 a = n.pt[colcross], b = n.pt[rowcross];
  return n.status != 1 && n.hascol && n.hasrow && a.x == b.x && a.y == b.y && a.z == b.z;
}

Lattice& lattice() { return current; }

double latsize(const LatticeParams& p) {
  double size = maxabs(p.centre);
  for (const Vec3& b : p.boundary) size = std::fmax(size, maxabs(b));
  return size;
}

void Lataccuracy::raise(double ratio) {
  restore();
  saved_ = geomset().acclevel;
  raised_ = true;
  if (ratio > 1.0) setacclevel(std::fmin(saved_ * ratio, 1e9));
}

void Lataccuracy::restore() {
  if (raised_) setacclevel(saved_);
  raised_ = false;
}

void latsortedges(Lattice& lat, hxint node) {
  Latnode& n = lat.nodes[at(node)];
  auto& list = n.links[interior];
  if (list.size() < 3) return;
  const Vec3 p = n.pt[interior], nn = n.normal;
  const auto far = [&](hxint e) { return endpoint(lat, farnode(lat.edges[at(e)], node), lat.edges[at(e)].kind); };
  const Vec3 d0 = far(list[0]) - p;
  const Vec3 u = unit(d0 - dot(d0, nn) * nn);
  const Vec3 v = cross(nn, u);
  // The angles, on the stack for the few edges a node has.
  std::array<double, 8> few;
  std::vector<double> many(list.size() > few.size() ? list.size() : 0);
  double* const ang = list.size() > few.size() ? many.data() : few.data();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Vec3 d = far(list[i]) - p;
    ang[i] = std::atan2(dot(d, v), dot(d, u));
  }
  // A node holds a few edges: each is moved in front of the later ones of
  // greater angle, so that ties keep the earlier edge first.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const double a = ang[i];
    const hxint e = list[i];
    std::size_t j = i;
    for (; j > 0 && a < ang[j - 1]; --j) {
      ang[j] = ang[j - 1];
      list[j] = list[j - 1];
    }
    ang[j] = a;
    list[j] = e;
  }
}

void latfaces(Lattice& lat, hxint o) {
  const std::vector<hxint> list = lat.nodes[at(o)].links[interior];
  if (list.size() < 2) return;
  const hxint nedges = static_cast<hxint>(lat.edges.size());
  if (!lat.walks.built) buildwalks(lat);
  // The walk's edges and nodes, kept from one start to the next.
  std::vector<hxint> walkedges, walk;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const hxint cur = list[i], prev = list[(i + list.size() - 1) % list.size()];
    if (sharesface(lat, lat.edges[at(prev)], lat.edges[at(cur)])) continue;
    const hxint b = farnode(lat.edges[at(prev)], o);
    if (lat.nodes[at(b)].status != 1) continue;
    // A corner of a loop left out: the walk would trace that loop again.
    if (lat.leftcorners.count({o, prev, cur}) != 0) continue;
    walkedges.assign({prev, cur});
    walk.assign({o});
    hxint x = farnode(lat.edges[at(cur)], o), arrival = cur;
    if (lat.nodes[at(x)].status != 1) continue;
    // Where the walk ends, read from the index: a walk that is dropped or
    // stops is not taken (it may run far before it reaches a node off the
    // lattice's inside), one that closes is taken to trace its loop.
    if (lat.walks.regular) {
      const auto& xl = lat.nodes[at(x)].links[interior];
      const std::size_t k = listpos(xl, cur);
      if (k < xl.size() && walkend(lat, lat.walks.first[at(x)] + k, b, nedges) != Walkend::closes) continue;
    }
    bool closed = false;
    // A walk of more steps than there are edges cycles without reaching b.
    // A node of one edge (a row's end that no slanted edge holds) ends the
    // walk round the outline there, which holds no cell; the start's other
    // walks go on, else the cells between them and the outline, whose walk
    // passes that node, were lost, holes in the lattice.
    for (hxint step = 0; step < nedges; ++step) {
      walk.push_back(x);
      const auto& xl = lat.nodes[at(x)].links[interior];
      if (xl.size() == 1) break;
      const auto it = std::find(xl.begin(), xl.end(), arrival);
      const std::size_t k = it == xl.end() ? 0 : static_cast<std::size_t>(it - xl.begin());
      const hxint e = xl[(k + 1) % xl.size()];
      walkedges.push_back(e);
      const Latedge& ed = lat.edges[at(e)];
      if (ed.a == b || ed.b == b) {
        walk.push_back(b);
        closed = true;
        break;
      }
      x = farnode(ed, x);
      arrival = e;
      if (lat.nodes[at(x)].status != 1) break;
    }
    if (!closed) continue;
    Latface f;
    // The stored loop runs from the last edge found back to prev.
    f.loop.assign(walkedges.rbegin(), walkedges.rend());
    f.inner = walkturn(lat, walk) < 0.0;
    // Without intermediate points a face becomes shells of its corners,
    // which take five at most; with them the quad mesher fills a face of
    // any number of edges.
    f.kept = f.inner && (f.loop.size() <= 5 || lat.inter > 0);
    if (f.inner && !f.kept) ++lat.dropped;
    // The walk from any corner of this loop traces it: at walk[k] it comes
    // in by walkedges[k] and goes on by the next.
    if (!f.kept)
      for (std::size_t k = 0; k < walk.size(); ++k)
        lat.leftcorners.insert({walk[k], walkedges[k], walkedges[(k + 1) % walkedges.size()]});
    const hxint id = static_cast<hxint>(lat.faces.size());
    // Only a cell takes its edges' face slots, two an edge: a loop left
    // out may be traced again from another start (the outline from the
    // node of a row's end that it passes by, where it closes early at its
    // far node), and a second copy would take the slot of the cell beside
    // the edge, which the walks from that cell's corners, finding no cell
    // on their two edges, would then trace again, a shell on each copy.
    if (f.kept)
      for (hxint e : f.loop) putface(lat.edges[at(e)], id);
    lat.faces.push_back(std::move(f));
    if (lat.faces.back().kept) ++lat.nfaces;
  }
}

namespace {

// The nearest position so far along the boundary: among the segments whose
// window holds the point (the first of equal distances), and among all.
struct Bndnear {
  double best = 1e18, par = 0.0, vbest = std::numeric_limits<double>::infinity(), vpar = 0.0;
  bool found = false;
};

// Segment i of the closed polyline b against x.
void bndsegment(const Latboundary& b, std::size_t i, Vec3 x, Bndnear& r) {
  const std::size_t n = b.pts.size();
  const Vec3 d = b.pts[(i + 1) % n] - b.pts[i];
  const double l2 = norm2(d);
  if (l2 == 0.0) return;
  const double t = dot(x - b.pts[i], d) / l2;
  const double tc = std::clamp(t, 0.0, 1.0);
  const double dist = norm(b.pts[i] + tc * d - x);
  // The nearest vertex stands in when no segment's window holds x.
  if (dist < r.vbest) {
    r.vbest = dist;
    r.vpar = b.before[i] + tc * std::sqrt(l2);
  }
  if (!(t > -0.01 && t < 1.01)) return;
  if (dist < r.best) {
    r.best = dist;
    r.par = b.before[i] + tc * std::sqrt(l2);
    r.found = true;
  }
}

// The boundary parameter of x: the scan of every segment in order, with
// the runs of segments that lie farther than a first candidate left out
// (their points are all farther than the distance found, so they neither
// win nor tie). Without a candidate in the nearest run, the whole scan.
double bndparamof(const Latboundary& b, Vec3 x) {
  const std::size_t n = b.pts.size();
  const auto& runs = b.index.chunks;
  const auto runsize = static_cast<std::size_t>(polychunk);
  const auto scanrun = [&](std::size_t c, Bndnear& r) {
    for (std::size_t i = c * runsize; i < std::min(n, (c + 1) * runsize); ++i) bndsegment(b, i, x, r);
  };
  if (!runs.empty() && (runs.size() - 1) * runsize < n && runs.size() * runsize >= n) {
    std::vector<double> low(runs.size());
    std::size_t nearest = 0;
    // A margin over the rounding of the distances and of the runs' spheres.
    const double scale = std::fabs(x.x) + std::fabs(x.y) + std::fabs(x.z);
    for (std::size_t c = 0; c < runs.size(); ++c) {
      const double dc = norm(x - runs[c].centre);
      low[c] = dc - runs[c].radius - 1e-9 * (dc + runs[c].radius + scale);
      if (low[c] < low[nearest]) nearest = c;
    }
    Bndnear first;
    scanrun(nearest, first);
    if (first.found) {
      Bndnear r;
      for (std::size_t c = 0; c < runs.size(); ++c)
        if (c == nearest || !(low[c] > first.best)) scanrun(c, r);
      return r.par;
    }
  }
  Bndnear r;
  for (std::size_t i = 0; i < n; ++i) bndsegment(b, i, x, r);
  return r.found ? r.par : r.vpar;
}

}  // namespace

Latboundary latboundary(const std::vector<Vec3>& bnd) {
  Latboundary b;
  b.pts = bnd;
  const std::size_t n = bnd.size();
  b.before.assign(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) b.before[i + 1] = b.before[i] + norm(bnd[(i + 1) % n] - bnd[i]);
  std::vector<double> xyz;
  for (std::size_t i = 0; i <= n && n > 0; ++i) xyz.insert(xyz.end(), {bnd[i % n].x, bnd[i % n].y, bnd[i % n].z});
  b.index = polyindex(xyz.data(), static_cast<hxint>(xyz.size() / 3));
  return b;
}

void latbndparam(Lattice& lat, hxint node, const std::vector<Vec3>& bnd) { latbndparam(lat, node, latboundary(bnd)); }

void latbndparam(Lattice& lat, hxint node, const Latboundary& bnd) {
  Latnode& nd = lat.nodes[at(node)];
  const double perim = bnd.before.back();
  std::vector<int> held;
  if (nd.status == 1) held.push_back(interior);
  if (nd.hascol) held.push_back(colcross);
  if (nd.hasrow) held.push_back(rowcross);
  double hi = 0.0;
  for (int s : held) {
    nd.bpar[at(s)] = bndparamof(bnd, nd.pt[at(s)]);
    ++lat.nbpoints;
    hi = std::max(hi, nd.bpar[at(s)]);
  }
  for (int s : held)
    if (nd.bpar[at(s)] < hi - perim / 2.0) nd.bpar[at(s)] += perim;
  auto pos = lat.border.begin();
  for (; pos != lat.border.end(); ++pos) {
    const Latnode& o = lat.nodes[at(*pos)];
    bool exceeds = false;
    if (o.status == 1 && o.bpar[interior] > hi) exceeds = true;
    if (o.hascol && o.bpar[colcross] > hi) exceeds = true;
    if (o.hasrow && o.bpar[rowcross] > hi) exceeds = true;
    if (exceeds) break;
  }
  lat.border.insert(pos, node);
}

hxint latnumber(Lattice& lat) {
  hxint k = 0;
  for (hxint i : lat.nodeorder()) {
    Latnode& n = lat.nodes[at(i)];
    // Only a point that an edge holds is numbered: the part writes every
    // number as a node, and one of no edge no beam or shell would hold (a
    // triangular lattice's node whose neighbours inside lie along neither
    // direction of its edges, a quadrilateral lattice's crossing of a line
    // whose node beside it moved onto the boundary). A node's two
    // crossings at one point are one number.
    const auto held = [&](Latpt s) { return !n.links[at(s)].empty(); };
    n.num = {};
    if (n.status == 1) {
      if (held(interior)) n.num[interior] = ++k;
    } else if (latshared(n)) {
      if (held(colcross) || held(rowcross)) n.num[colcross] = n.num[rowcross] = ++k;
    } else {
      if (n.hascol && held(colcross)) n.num[colcross] = ++k;
      if (n.hasrow && held(rowcross)) n.num[rowcross] = ++k;
    }
  }
  for (hxint i : lat.edgeorder()) {
    Latedge& e = lat.edges[at(i)];
    if (e.nums.empty()) continue;
    e.nums[0] = endnumber(lat, e.a, e.kind);
    for (hxint j = 1; j <= e.m; ++j) e.nums[at(j)] = ++k;
    e.nums[at(e.m + 1)] = endnumber(lat, e.b, e.kind);
  }
  lat.npoints = k;
  return k;
}

namespace {

// The text gathered before it is handed on.
constexpr std::size_t latpiece = std::size_t{1} << 20;

}  // namespace

void latcurves(const Lattice& lat, const Lattextsink& put) {
  std::string out;
  out.reserve(latpiece + 1024);
  Pointtext xyz(lat);
  hxint k = 0;
  for (hxint i : lat.edgeorder()) {
    const Latedge& e = lat.edges[at(i)];
    char num[24];
    out += "curd ";
    out.append(num, std::to_chars(num, num + sizeof num, ++k).ptr);
    out += " lp3 ";
    xyz.put(out, e.a, e.kind);
    out += ' ';
    xyz.put(out, e.b, e.kind);
    out += " ;;;\n";
    if (out.size() >= latpiece) {
      put(out);
      out.clear();
    }
  }
  if (!out.empty()) put(out);
}

void latblocks(Lattice& lat, const Lattextsink& put) {
  static const char* const pa[4] = {"pa 1 1 1 xyz ", "pa 2 1 1 xyz ", "pa 2 2 1 xyz ", "pa 1 2 1 xyz "};
  std::string out;
  out.reserve(latpiece + 1024);
  Pointtext xyz(lat);
  for (hxint i : lat.edgeorder()) {
    for (int s = 0; s < 2; ++s) {
      const hxint f = lat.edges[at(i)].face[at(s)];
      if (f < 0 || lat.edges[at(i)].written[at(s)]) continue;
      const Latface& face = lat.faces[at(f)];
      // A loop left out writes nothing: walking it from each of its edges
      // would cost its length squared.
      if (!face.kept) continue;
      for (hxint e : face.loop) {
        Latedge& ed = lat.edges[at(e)];
        ed.written[ed.face[0] == f ? 0 : 1] = true;
      }
      const std::vector<Corner> c = loopcorners(lat, face);
      out += "block 1 2;1 2;-1;0 0 0 0 0\n";
      // A loop of three edges comes back to its first corner as the fourth.
      for (std::size_t k = 0; k < 4 && k < c.size(); ++k) {
        out += pa[k];
        xyz.put(out, c[k].node, lat.edges[at(c[k].edge)].kind);
        out += '\n';
      }
      out += "endpart\n";
      if (out.size() >= latpiece) {
        put(out);
        out.clear();
      }
    }
  }
  if (!out.empty()) put(out);
}

std::string latcurves(const Lattice& lat) {
  std::string all;
  latcurves(lat, [&](const std::string& t) { all += t; });
  return all;
}

std::string latblocks(Lattice& lat) {
  std::string all;
  latblocks(lat, [&](const std::string& t) { all += t; });
  return all;
}

Latcounts latcounts(const Lattice& lat) {
  Latcounts c;
  c.points = lat.npoints;
  c.edges = static_cast<hxint>(lat.edges.size());
  c.beams = c.edges;
  for (const Latedge& e : lat.edges) c.beams += e.m;
  c.faces = lat.nfaces;
  c.bpoints = lat.nbpoints;
  return c;
}

std::vector<Vec3> latcoords(const Lattice& lat) {
  std::vector<Vec3> x(at(lat.npoints + 1));
  for (hxint i : lat.nodeorder()) {
    const Latnode& n = lat.nodes[at(i)];
    for (int s = 0; s < 3; ++s)
      if (n.num[at(s)] > 0) x[at(n.num[at(s)])] = n.pt[at(s)];
  }
  for (const Latedge& e : lat.edges)
    for (hxint j = 1; j <= e.m; ++j) x[at(e.nums[at(j)])] = e.pts[at(j)];
  return x;
}

std::vector<std::array<hxint, 2>> latbeams(Lattice& lat) {
  std::vector<std::array<hxint, 2>> out;
  out.reserve(at(latcounts(lat).beams));
  hxint k = 0;
  for (hxint i : lat.edgeorder()) {
    Latedge& e = lat.edges[at(i)];
    hxint prev = endnumber(lat, e.a, e.kind);
    for (hxint j = 1; j <= e.m; ++j) {
      out.push_back({prev, e.nums[at(j)]});
      prev = e.nums[at(j)];
    }
    out.push_back({prev, endnumber(lat, e.b, e.kind)});
    e.number = ++k;
  }
  return out;
}

namespace {

// A boundary face: its corners (a node's point by its slot) in order,
// previous boundary point first, and the edges between them.
struct Bcorner {
  hxint node;
  int slot;
};
struct Bface {
  std::size_t k = 0;  // 3, 4 or 5 corners
  std::array<Bcorner, 5> corners{};
  std::array<hxint, 4> edges{};
  // Closed by an edge back to its first corner (a crossing that the next
  // point shares), not by the boundary: as many edges as corners.
  bool closed = false;
  std::size_t nedges() const { return closed ? k : k - 1; }
};

// Whether, of the two crossings a node holds at one point x, the row
// crossing comes first along the boundary, which runs from `before` through
// x to `after`: the face before x takes the edge that a turn about x from
// the boundary's earlier side through the region (where both edges lead)
// meets first. A row edge to a and a column edge to b; false where the
// edges do not tell (the order of the slots stands).
bool rowfirst(const Lattice& lat, hxint node, hxint rowedge, hxint coledge, Vec3 before, Vec3 after) {
  const Latnode& n = lat.nodes[at(node)];
  const Latnode& a = lat.nodes[at(farnode(lat.edges[at(rowedge)], node))];
  const Latnode& b = lat.nodes[at(farnode(lat.edges[at(coledge)], node))];
  const Vec3 x = n.pt[rowcross], nrm = unit(a.normal + b.normal), db = before - x;
  // The angle of v from db, counterclockwise about the normal, in [0, 2 pi).
  const auto angle = [&](Vec3 v) {
    const double t = std::atan2(dot(cross(db, v), nrm), dot(db, v));
    return t < 0.0 ? t + 2.0 * std::numbers::pi : t;
  };
  const double ta = angle(a.pt[interior] - x), tb = angle(b.pt[interior] - x), tf = angle(after - x);
  if (norm(nrm) == 0.0 || ta == tb || (ta < tf) != (tb < tf)) return false;
  // The region lies counterclockwise from the earlier side when the edges
  // do: the smaller angle is met first; else the larger.
  return ta < tf ? ta < tb : ta > tb;
}

// The boundary faces along the boundary order: each boundary point with
// the one before it, and the last with the first.
std::vector<Bface> boundaryfaces(const Lattice& lat) {
  std::vector<Bface> out;
  struct Bpoint {
    hxint node;
    int slot;
    hxint edge;
  };
  std::vector<Bpoint> pts;
  for (hxint n : lat.border) {
    const Latnode& d = lat.nodes[at(n)];
    // An absent point never comes before a present one.
    constexpr double absent = std::numeric_limits<double>::infinity();
    std::array<double, 3> par{d.status == 1 ? d.bpar[interior] : absent, d.hascol ? d.bpar[colcross] : absent,
                              d.hasrow ? d.bpar[rowcross] : absent};
    std::array<int, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return par[at(a)] < par[at(b)]; });
    for (int s : order)
      if (par[at(s)] != absent) pts.push_back({n, s, firstedge(d, s)});
  }
  // The two crossings of one point have one parameter: their order is the
  // order of their edges about the point.
  const auto place = [&](const Bpoint& b) { return lat.nodes[at(b.node)].pt[at(b.slot)]; };
  for (std::size_t j = 0; pts.size() >= 3 && j + 1 < pts.size(); ++j) {
    Bpoint& p = pts[j];
    Bpoint& q = pts[j + 1];
    if (p.node != q.node || !latshared(lat.nodes[at(p.node)]) || p.edge < 0 || q.edge < 0) continue;
    const Vec3 before = place(pts[(j + pts.size() - 1) % pts.size()]), after = place(pts[(j + 2) % pts.size()]);
    const bool rowisp = p.slot == rowcross;
    if (rowfirst(lat, p.node, rowisp ? p.edge : q.edge, rowisp ? q.edge : p.edge, before, after) != rowisp)
      std::swap(p, q);
  }
  // A point without an edge is numbered but makes no face: the next point
  // pairs with the last one that had an edge.
  std::vector<Bpoint> withedge;
  for (const Bpoint& p : pts)
    if (p.edge >= 0) withedge.push_back(p);
  const auto face = [&](const Bpoint& p, const Bpoint& c) {
    const hxint np = farnode(lat.edges[at(p.edge)], p.node), nc = farnode(lat.edges[at(c.edge)], c.node);
    Bface f;
    const auto corner = [&](hxint n, int slot) { f.corners[f.k++] = Bcorner{n, slot}; };
    std::size_t ne = 0;
    corner(p.node, p.slot);
    f.edges[ne++] = p.edge;
    if (np == nc) {
      corner(np, interior);
    } else if (const hxint e = edgeto(lat, np, nc, -1); e >= 0) {
      corner(np, interior);
      corner(nc, interior);
      f.edges[ne++] = e;
    } else {
      bool found = false;
      for (hxint e1 : lat.nodes[at(np)].links[interior]) {
        if (e1 == p.edge) continue;
        const hxint m = farnode(lat.edges[at(e1)], np);
        if (lat.nodes[at(m)].status != 1) continue;
        const hxint e2 = edgeto(lat, m, nc, c.edge);
        if (e2 < 0) continue;
        corner(np, interior);
        corner(m, interior);
        corner(nc, interior);
        f.edges[ne++] = e1;
        f.edges[ne++] = e2;
        found = true;
        break;
      }
      if (!found) return;
    }
    f.edges[ne++] = c.edge;
    // The crossings of one point are one corner: the face closes there by
    // the current edge, and the two edges of a point to one node bound none.
    f.closed = p.node == c.node && latshared(lat.nodes[at(p.node)]);
    if (!f.closed) corner(c.node, c.slot);
    if (f.k >= 3) out.push_back(f);
  };
  for (std::size_t i = 1; i < withedge.size(); ++i) face(withedge[i - 1], withedge[i]);
  // The last face closes the boundary: its last point with its first.
  if (withedge.size() >= 2) face(withedge.back(), withedge.front());
  return out;
}

// The first boundary face whose shells fold over or are flat at a corner,
// by its point there; false when each face runs the way the boundary faces
// run together (the way the boundary curve runs: a face run the other way
// lies folded over its neighbours) and each of its shells turns at every
// corner, by more than half a degree, counterclockwise about the surface's
// normal. The shells are made as latstore makes them: the corners turned
// counterclockwise by the face's area about the normal at its centre, and a
// face of five corners split as latfiveear says. The crossings come from the boundary's chords, which cut a lattice
// line off the surface: where the line meets the boundary at a glancing
// angle the cut may lie behind the last node inside, or on no line at all,
// so that the node's own point beyond the boundary is taken for it.
// Whether the shell of the points x at the positions of shell turns at
// each of them, counterclockwise about nrm, by more than half a degree;
// else where, the first that does not. The turn is seen along nrm, its
// sides taken into the plane across it: a shell bent over its diagonal
// turns otherwise about its own plane than it is seen to.
bool soundshell(const Vec3* x, std::initializer_list<std::size_t> shell, Vec3 nrm, Vec3& where) {
  const double straight = 0.5 * std::numbers::pi / 180.0;
  const std::vector<std::size_t> c(shell);
  const Vec3 n = norm(nrm) > 0.0 ? unit(nrm) : nrm;
  for (std::size_t j = 0; j < c.size(); ++j) {
    Vec3 a = x[c[j]] - x[c[(j + c.size() - 1) % c.size()]];
    Vec3 b = x[c[(j + 1) % c.size()]] - x[c[j]];
    a = a - dot(a, n) * n;
    b = b - dot(b, n) * n;
    if (!(std::atan2(dot(cross(a, b), n), dot(a, b)) > straight)) {
      where = x[c[j]];
      return false;
    }
  }
  return true;
}

bool boundaryfold(const Lattice& lat, Vec3& where, double& worst) {
  struct Shape {
    std::size_t k;
    std::array<Vec3, 5> x;
    Vec3 nrm;
    double turn;  // the area about the normal
  };
  std::vector<Shape> faces;
  double total = 0.0;
  for (const Bface& f : boundaryfaces(lat)) {
    Shape s{f.k, {}, {}, 0.0};
    Vec3 centre, area;
    for (std::size_t j = 0; j < f.k; ++j) {
      s.x[j] = lat.nodes[at(f.corners[j].node)].pt[at(f.corners[j].slot)];
      centre = centre + s.x[j];
    }
    centre = (1.0 / static_cast<double>(f.k)) * centre;
    for (std::size_t j = 0; j < f.k; ++j) area = area + cross(s.x[j] - centre, s.x[(j + 1) % f.k] - centre);
    Vec3 foot;
    if (lat.surface >= 1) srfprojnorm(centre, lat.surface, foot, s.nrm);
    // Where the surface gives no normal, its inner corner's.
    if (norm(s.nrm) == 0.0) s.nrm = lat.nodes[at(f.corners[1].node)].normal;
    s.turn = dot(area, s.nrm);
    total += s.turn;
    faces.push_back(s);
  }
  for (Shape& s : faces) {
    if (!(s.turn * total > 0.0)) {
      where = s.x[0];
      return true;
    }
    if (s.turn < 0.0) std::reverse(s.x.begin(), s.x.begin() + static_cast<std::ptrdiff_t>(s.k));
    const Vec3* x = s.x.data();
    const std::size_t e = s.k == 5 ? latfiveear(std::span<const Vec3, 5>(x, 5), s.nrm, lat.bound) : 4;
    const bool ok = s.k == 5 ? soundshell(x, {(e + 1) % 5, (e + 2) % 5, (e + 3) % 5, (e + 4) % 5}, s.nrm, where) &&
                                   soundshell(x, {(e + 1) % 5, (e + 4) % 5, e}, s.nrm, where)
                    : s.k == 4 ? soundshell(x, {0, 1, 2, 3}, s.nrm, where)
                               : soundshell(x, {0, 1, 2}, s.nrm, where);
    if (s.k == 5) {
      const std::array<Vec3, 4> q{x[(e + 1) % 5], x[(e + 2) % 5], x[(e + 3) % 5], x[(e + 4) % 5]};
      const std::array<Vec3, 3> t{x[(e + 1) % 5], x[(e + 4) % 5], x[e]};
      worst = std::fmin(worst, std::fmin(latshellquality(q, s.nrm), latshellquality(t, s.nrm)));
    } else {
      worst = std::fmin(worst, latshellquality(std::span<const Vec3>(x, s.k), s.nrm));
    }
    if (!ok) return true;
  }
  return false;
}

// The first inner face of a triangular lattice whose shell folds over or
// is flat at a corner, by its point there: where the rows of apexes fold
// back (on a sphere they draw together as they run from the centre, until
// an apex falls back over the row it stands on), or one runs beyond the
// boundary and back. Each face is its four corners, turned
// counterclockwise by its area about the mean of their normals, as the
// part's shells are made.
bool cellfold(const Lattice& lat, Vec3& where) {
  for (const Latface& f : lat.faces) {
    if (!f.kept) continue;
    const std::vector<Corner> c = loopcorners(lat, f);
    if (c.size() != 5) continue;
    std::array<Vec3, 4> x;
    Vec3 centre, area, nrm;
    for (std::size_t j = 0; j < 4; ++j) {
      x[j] = lat.nodes[at(c[j].node)].pt[interior];
      nrm = nrm + lat.nodes[at(c[j].node)].normal;
      centre = centre + x[j];
    }
    centre = 0.25 * centre;
    for (std::size_t j = 0; j < 4; ++j) area = area + cross(x[j] - centre, x[(j + 1) % 4] - centre);
    if (dot(area, nrm) < 0.0) std::reverse(x.begin(), x.end());
    if (!latcellturns(x, unit(nrm), where)) return true;
  }
  return false;
}

// A place as the lattice's refusals name it.
std::string latnear(Vec3 q) { return fmtpe(q.x, 12, 4) + fmtpe(q.y, 12, 4) + fmtpe(q.z, 12, 4); }

// The boundary's points that lie inside the lattice's faces, farther than
// a tenth of an edge from the faces' border: a notch of the boundary
// narrower than a cell lies under faces whose corners are all inside the
// region (the lines meet the notch's sides from either side of it, or not
// at all), and so does a corner of the boundary turned into the region
// between two crossings, under the boundary face that closes by the chord
// between them; the shells there reach over the region's outside. Each
// face is its corners in the plane of its area about their mean; the
// border is made of the edges that one face holds and the chords that
// close the boundary faces. A point is counted once; the count, and the
// first point by the faces' order. A side of the boundary that passes under
// a face as deep, neither of its ends covered, has the outside beside it
// under the face too (a slot narrower than a cell, cut in from the side,
// which faces span from corners on either side of it): it is found by its
// points a tenth of an edge apart and counted once, with its first point
// covered.
struct Latreach {
  hxint count = 0;
  Vec3 first;
  hxint sides = 0;
  Vec3 firstside;
};
Latreach latreach(const Lattice& lat, const std::vector<Vec3>& boundary, double edge) {
  Latreach out;
  const double clear = 0.1 * edge;
  using Cellkey = std::int64_t;
  // Cells of an edge, their three indices packed into one key.
  const auto cellof = [&](double v) {
    return static_cast<std::int64_t>(std::clamp(std::floor(v / edge), -1e15, 1e15));
  };
  const auto key = [&](std::int64_t cx, std::int64_t cy, std::int64_t cz) {
    return ((cx & 0x1fffff) << 42) | ((cy & 0x1fffff) << 21) | (cz & 0x1fffff);
  };
  // The boundary's points by the cell they lie in (the closing point
  // repeats the first).
  const bool closed = boundary.size() > 1 && boundary.front().x == boundary.back().x &&
                      boundary.front().y == boundary.back().y && boundary.front().z == boundary.back().z;
  const std::size_t nb = closed ? boundary.size() - 1 : boundary.size();
  // The boundary's points, then the points along its sides (each with its
  // side, the side from point s to point s + 1).
  constexpr std::size_t nonside = std::numeric_limits<std::size_t>::max();
  std::vector<Vec3> probe(boundary.begin(), boundary.begin() + static_cast<std::ptrdiff_t>(nb));
  std::vector<std::size_t> sideof(nb, nonside);
  const auto sides = [&](const auto& each) {
    for (std::size_t s = 0; s + 1 < nb || (closed && s + 1 == nb && nb > 2); ++s)
      each(s, boundary[s], boundary[(s + 1) % nb]);
  };
  // A tenth of an edge apart, but no more than a million points in all
  // (a boundary that zigzags over the region many times is looked at more
  // coarsely).
  double length = 0.0;
  sides([&](std::size_t, Vec3 a, Vec3 b) { length += norm(b - a); });
  const double spacing = std::fmax(clear, length / 1e6);
  sides([&](std::size_t s, Vec3 a, Vec3 b) {
    const double steps = std::ceil(norm(b - a) / spacing);
    if (!(steps >= 2.0 && steps <= 1e6)) return;
    const auto m = static_cast<std::size_t>(steps);
    for (std::size_t j = 1; j < m; ++j) {
      probe.push_back(a + (static_cast<double>(j) / steps) * (b - a));
      sideof.push_back(s);
    }
  });
  std::unordered_map<Cellkey, std::vector<std::size_t>> points;
  Vec3 blo{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
           std::numeric_limits<double>::infinity()};
  Vec3 bhi = -1.0 * blo;
  for (std::size_t i = 0; i < probe.size(); ++i) {
    const Vec3 b = probe[i];
    if (!(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z))) continue;
    points[key(cellof(b.x), cellof(b.y), cellof(b.z))].push_back(i);
    blo = Vec3{std::fmin(blo.x, b.x), std::fmin(blo.y, b.y), std::fmin(blo.z, b.z)};
    bhi = Vec3{std::fmax(bhi.x, b.x), std::fmax(bhi.y, b.y), std::fmax(bhi.z, b.z)};
  }
  if (points.empty()) return out;
  // Which of the cells over the points' box hold one, so that the many
  // faces clear of the boundary are told at once (the map where the box
  // holds too many cells).
  const std::int64_t x0 = cellof(blo.x), y0 = cellof(blo.y), z0 = cellof(blo.z);
  const std::int64_t nx = cellof(bhi.x) - x0 + 1, ny = cellof(bhi.y) - y0 + 1, nz = cellof(bhi.z) - z0 + 1;
  std::vector<unsigned char> held;
  if (static_cast<double>(nx) * static_cast<double>(ny) * static_cast<double>(nz) <= 16777216.0) {
    held.assign(static_cast<std::size_t>(nx * ny * nz), 0);
    for (const auto& [k, list] : points) {
      const Vec3 b = probe[list.front()];
      held[static_cast<std::size_t>(((cellof(b.z) - z0) * ny + (cellof(b.y) - y0)) * nx + (cellof(b.x) - x0))] = 1;
    }
  }
  const auto occupied = [&](std::int64_t cx, std::int64_t cy, std::int64_t cz) {
    if (held.empty()) return points.count(key(cx, cy, cz)) != 0;
    if (cx < x0 || cy < y0 || cz < z0 || cx >= x0 + nx || cy >= y0 + ny || cz >= z0 + nz) return false;
    return held[static_cast<std::size_t>(((cz - z0) * ny + (cy - y0)) * nx + (cx - x0))] != 0;
  };
  // The points inside a face, in the faces' order, each once; then those of
  // them clear of the border.
  std::vector<unsigned char> seen(probe.size(), 0);
  std::vector<std::size_t> inside;
  std::vector<Vec3> x;
  std::vector<std::array<double, 2>> q;
  const auto face = [&]() {
    const std::size_t k = x.size();
    if (k < 3) return;
    Vec3 centre, area, lo = x[0], hi = x[0];
    for (const Vec3& v : x) {
      centre = centre + v;
      lo = Vec3{std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z)};
      hi = Vec3{std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z)};
    }
    // A face far larger than its edge (of a lattice run wild) is judged by
    // the faces' own checks; one beside the boundary's points' box holds none.
    if (!((hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z) <= 30.0 * edge)) return;
    centre = (1.0 / static_cast<double>(k)) * centre;
    for (std::size_t j = 0; j < k; ++j) area = area + cross(x[j] - centre, x[(j + 1) % k] - centre);
    if (!(norm(area) > 0.0)) return;
    const Vec3 n = unit(area);
    double reach = 0.0;
    for (const Vec3& v : x) reach = std::fmax(reach, norm(v - centre));
    // A point is looked for within reach of the face's plane: off the box
    // of its corners where the surface bulges past them (the top of a
    // sphere under a face whose corners all lie below it).
    const Vec3 off{reach * std::fabs(n.x), reach * std::fabs(n.y), reach * std::fabs(n.z)};
    lo = lo - off;
    hi = hi + off;
    if (hi.x < blo.x || hi.y < blo.y || hi.z < blo.z || lo.x > bhi.x || lo.y > bhi.y || lo.z > bhi.z) return;
    bool any = false;
    for (std::int64_t cx = cellof(lo.x); cx <= cellof(hi.x) && !any; ++cx)
      for (std::int64_t cy = cellof(lo.y); cy <= cellof(hi.y) && !any; ++cy)
        for (std::int64_t cz = cellof(lo.z); cz <= cellof(hi.z) && !any; ++cz) any = occupied(cx, cy, cz);
    if (!any) return;
    const Vec3 u = unit(x[0] - centre - dot(x[0] - centre, n) * n);
    if (!(norm(u) > 0.0)) return;
    const Vec3 v = cross(n, u);
    q.clear();
    for (const Vec3& c : x) q.push_back({dot(c - centre, u), dot(c - centre, v)});
    for (std::int64_t cx = cellof(lo.x); cx <= cellof(hi.x); ++cx)
      for (std::int64_t cy = cellof(lo.y); cy <= cellof(hi.y); ++cy)
        for (std::int64_t cz = cellof(lo.z); cz <= cellof(hi.z); ++cz) {
          const auto it = points.find(key(cx, cy, cz));
          if (it == points.end()) continue;
          for (const std::size_t i : it->second) {
            const Vec3 d = probe[i] - centre;
            if (seen[i] != 0 || !(std::fabs(dot(d, n)) <= reach)) continue;
            const double bu = dot(d, u), bv = dot(d, v);
            bool in = false;
            for (std::size_t j = 0; j < k; ++j) {
              const auto& a = q[j];
              const auto& b = q[(j + 1) % k];
              if ((a[1] > bv) != (b[1] > bv) && bu < a[0] + (bv - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) in = !in;
            }
            if (!in) continue;
            seen[i] = 1;
            inside.push_back(i);
          }
        }
  };
  // The faces' corners, and how many faces hold each edge: the border is
  // made of the edges one face holds and the chords closing the boundary
  // faces.
  std::vector<hxint> faces(lat.edges.size(), 0);
  std::vector<std::array<Vec3, 2>> border;
  for (const Latface& f : lat.faces) {
    if (!f.kept || f.loop.size() < 2) continue;
    for (const hxint e : f.loop) ++faces[at(e)];
    // Most inner faces lie clear of every point of the boundary: the cells
    // of their corners' box tell at once.
    Vec3 lo = lat.nodes[at(lat.edges[at(f.loop[0])].a)].pt[interior], hi = lo;
    for (const hxint e : f.loop)
      for (const hxint n : {lat.edges[at(e)].a, lat.edges[at(e)].b}) {
        const Vec3 a = lat.nodes[at(n)].pt[interior];
        lo = Vec3{std::fmin(lo.x, a.x), std::fmin(lo.y, a.y), std::fmin(lo.z, a.z)};
        hi = Vec3{std::fmax(hi.x, a.x), std::fmax(hi.y, a.y), std::fmax(hi.z, a.z)};
      }
    bool near = false;
    const bool small = (hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z) <= 30.0 * edge;
    // Widened as the face's own search is, by at most its corners' spread.
    const double spread = norm(hi - lo);
    lo = lo - Vec3{spread, spread, spread};
    hi = hi + Vec3{spread, spread, spread};
    if (small)
      for (std::int64_t cx = cellof(lo.x); cx <= cellof(hi.x) && !near; ++cx)
        for (std::int64_t cy = cellof(lo.y); cy <= cellof(hi.y) && !near; ++cy)
          for (std::int64_t cz = cellof(lo.z); cz <= cellof(hi.z) && !near; ++cz) near = occupied(cx, cy, cz);
    if (!near) continue;
    x.clear();
    const Latedge& e0 = lat.edges[at(f.loop[0])];
    const Latedge& e1 = lat.edges[at(f.loop[1])];
    hxint c = (e0.a == e1.a || e0.a == e1.b) ? e0.b : e0.a;
    for (const hxint e : f.loop) {
      x.push_back(lat.nodes[at(c)].pt[interior]);
      c = farnode(lat.edges[at(e)], c);
    }
    face();
  }
  for (const Bface& f : boundaryfaces(lat)) {
    x.clear();
    for (std::size_t j = 0; j < f.k; ++j) x.push_back(lat.nodes[at(f.corners[j].node)].pt[at(f.corners[j].slot)]);
    for (std::size_t j = 0; j < f.nedges(); ++j) ++faces[at(f.edges[j])];
    if (!f.closed) border.push_back({x.back(), x.front()});
    face();
  }
  if (inside.empty()) return out;
  for (std::size_t e = 0; e < lat.edges.size(); ++e)
    if (faces[e] == 1) {
      const Latedge& d = lat.edges[e];
      border.push_back({endpoint(lat, d.a, d.kind), endpoint(lat, d.b, d.kind)});
    }
  // The border's segments by the cells their boxes, widened by the clear
  // distance, touch.
  std::unordered_map<Cellkey, std::vector<std::size_t>> near;
  for (std::size_t i = 0; i < border.size(); ++i) {
    const Vec3 a = border[i][0], b = border[i][1];
    if (!(norm(b - a) <= 30.0 * edge)) continue;
    for (std::int64_t cx = cellof(std::fmin(a.x, b.x) - clear); cx <= cellof(std::fmax(a.x, b.x) + clear); ++cx)
      for (std::int64_t cy = cellof(std::fmin(a.y, b.y) - clear); cy <= cellof(std::fmax(a.y, b.y) + clear); ++cy)
        for (std::int64_t cz = cellof(std::fmin(a.z, b.z) - clear); cz <= cellof(std::fmax(a.z, b.z) + clear);
             ++cz)
          near[key(cx, cy, cz)].push_back(i);
  }
  // The points first: a side is counted only where neither of its ends is.
  std::stable_partition(inside.begin(), inside.end(), [&](std::size_t i) { return sideof[i] == nonside; });
  std::vector<unsigned char> covered(nb, 0), spanned(nb, 0);
  for (const std::size_t i : inside) {
    const std::size_t s = sideof[i];
    if (s != nonside && (spanned[s] != 0 || covered[s] != 0 || covered[(s + 1) % nb] != 0)) continue;
    const Vec3 p = probe[i];
    const auto it = near.find(key(cellof(p.x), cellof(p.y), cellof(p.z)));
    std::size_t nearest = border.size();
    double dist = clear;
    if (it != near.end())
      for (const std::size_t s : it->second) {
        const Vec3 a = border[s][0], d = border[s][1] - a;
        const double l2 = norm2(d);
        const double t = l2 > 0.0 ? std::clamp(dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
        if (const double h = norm(a + t * d - p); h <= dist) {
          dist = h;
          nearest = s;
        }
      }
    // Near the border a point covered lies over a sliver of the outside (a
    // curved boundary bending past the chords), unless it lies deeper than
    // ten times the share of an edge within which a point is on the
    // boundary and the piece between it and the nearest side is no sliver:
    // the side turns to it, at one end, by the lattice's bound or more (a
    // corner of a notch under a chord beside it, an inner corner beside a
    // line).
    // A side's point counts only clear of the border: it is no corner.
    if (nearest < border.size() && s != nonside) continue;
    if (nearest < border.size()) {
      const Vec3 a = border[nearest][0], b = border[nearest][1];
      const auto turn = [&](Vec3 from, Vec3 to) {
        const double l = norm(to - from) * norm(p - from);
        return l > 0.0 ? norm(cross(to - from, p - from)) / l : 0.0;
      };
      if (!(dist > 10.0 * latsnap * edge && std::fmax(turn(a, b), turn(b, a)) >= lat.bound)) continue;
    }
    if (s == nonside) {
      covered[i] = 1;
      if (out.count++ == 0) out.first = p;
    } else {
      spanned[s] = 1;
      if (out.sides++ == 0) out.firstside = p;
    }
  }
  return out;
}

}  // namespace

bool latcellturns(std::span<const Vec3> x, Vec3 nrm, Vec3& where) {
  return x.size() == 3 ? soundshell(x.data(), {0, 1, 2}, nrm, where) : soundshell(x.data(), {0, 1, 2, 3}, nrm, where);
}

double latbound(hxint type, hxint shape, double angle) {
  const double a = std::fabs(std::remainder(angle, std::numbers::pi));
  double cell = type == 1 ? std::numbers::pi / 3.0 : std::fmin(a, std::numbers::pi - a);
  if (type == 2 && shape == 1) cell *= 0.5;
  return std::sin(0.1 * cell);
}

double latshellquality(std::span<const Vec3> x, Vec3 nrm) {
  const std::size_t k = x.size();
  Vec3 n = unit(nrm);
  if (!(norm(n) > 0.0)) {
    Vec3 area;
    for (std::size_t j = 0; j < k; ++j) area = area + cross(x[j], x[(j + 1) % k]);
    n = unit(area);
  }
  double worst = 1.0;
  for (std::size_t j = 0; j < k; ++j) {
    const Vec3 a = x[(j + 1) % k] - x[j], b = x[(j + k - 1) % k] - x[j];
    const double la = norm(a), lb = norm(b);
    if (!(la > 0.0 && lb > 0.0)) return 0.0;
    worst = std::fmin(worst, dot(cross(a, b), n) / (la * lb));
  }
  return worst;
}

std::size_t latfiveear(std::span<const Vec3, 5> x, Vec3 nrm, double bound) {
  const auto worse = [&](std::size_t e) {
    const std::array<Vec3, 3> tri{x[(e + 4) % 5], x[e], x[(e + 1) % 5]};
    const std::array<Vec3, 4> quad{x[(e + 1) % 5], x[(e + 2) % 5], x[(e + 3) % 5], x[(e + 4) % 5]};
    return std::fmin(latshellquality(tri, nrm), latshellquality(quad, nrm));
  };
  std::size_t best = 4;
  double q = worse(4);
  if (q >= bound) return best;
  for (std::size_t e = 0; e < 4; ++e)
    if (const double w = worse(e); w > q) {
      q = w;
      best = e;
    }
  return best;
}

std::vector<Latfacerec> latfacelists(Lattice& lat) {
  std::vector<Latfacerec> out;
  // The inner faces and a boundary face a boundary point at most.
  out.reserve(at(lat.nfaces) + lat.border.size() * 2);
  for (Latedge& e : lat.edges) e.written = {false, false};
  // Interior faces.
  for (hxint i : lat.nodeorder()) {
    if (lat.nodes[at(i)].status != 1) continue;
    for (hxint ei : lat.nodes[at(i)].links[interior]) {
      for (int s = 0; s < 2; ++s) {
        const hxint f = lat.edges[at(ei)].face[at(s)];
        if (f < 0 || lat.edges[at(ei)].written[at(s)]) continue;
        const Latface& face = lat.faces[at(f)];
        if (!face.kept) continue;  // as in latblocks
        const std::vector<Corner> c = loopcorners(lat, face);
        Latfacerec r;
        const std::size_t k = face.loop.size();
        r.corners.resize(std::max<std::size_t>(k, 5), 0);
        r.edges.resize(std::max<std::size_t>(k + 2, 6), 0);
        for (std::size_t j = 0; j < k; ++j) {
          r.corners[j] = lat.nodes[at(c[j].node)].num[interior];
          Latedge& ed = lat.edges[at(face.loop[j])];
          r.edges[j + 1] = ed.number;
          ed.written[ed.face[0] == f ? 0 : 1] = true;
        }
        if (r.corners[3] == 0) r.corners[3] = r.corners[2];
        r.edges[0] = static_cast<hxint>(face.loop.size());
        out.push_back(r);
      }
    }
  }
  // Boundary faces along the boundary order.
  for (const Bface& b : boundaryfaces(lat)) {
    Latfacerec r;
    for (std::size_t j = 0; j < b.k; ++j)
      r.corners[j] = lat.nodes[at(b.corners[j].node)].num[at(b.corners[j].slot)];
    r.edges[0] = static_cast<hxint>(b.k);
    for (std::size_t j = 0; j < b.nedges(); ++j) r.edges[j + 1] = lat.edges[at(b.edges[j])].number;
    out.push_back(r);
  }
  return out;
}

std::vector<hxint> latedgerows(const Lattice& lat, hxint nint) {
  const std::size_t w = at(std::max<hxint>(nint, 0) + 2);
  std::vector<hxint> rows;
  for (hxint i : lat.edgeorder()) {
    const Latedge& e = lat.edges[at(i)];
    std::vector<hxint> row(w, -1);
    for (std::size_t j = 0; j < e.nums.size() && j < w && j <= at(e.m + 1); ++j) row[j] = e.nums[j];
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

const char* latsizerefusal(double reach, double edge, hxint inter) {
  constexpr const char* over = " error - lattice of over 10000000 nodes";
  // (2 R / L + 1)^2 grid points reach 10^7 at R / L of about 1580.
  if (!(reach / edge <= 1580.0)) return over;
  // Each grid point starts about two edges, each with its intermediate
  // nodes, and a face, which the lattice part fills with the quad mesher
  // when there are intermediate nodes: a square of inter + 1 of them a side,
  // inter^2 nodes inside. The count, g (inter + 1)^2, is checked before any
  // edge's points are laid.
  const double g = (2.0 * reach / edge + 1.0) * (2.0 * reach / edge + 1.0);
  const double side = 1.0 + static_cast<double>(std::max<hxint>(inter, 0));
  if (!(g * side * side <= 1e7)) return over;
  return nullptr;
}

namespace {

// The steps after a generator: the edges sorted about the interior nodes,
// the faces traced from them, the boundary nodes in the boundary order.
void trace(Lattice& lat, const LatticeParams& p) {
  const std::vector<hxint> order = lat.nodeorder();
  for (hxint i : order)
    if (lat.nodes[at(i)].status == 1) latsortedges(lat, i);
  const Latboundary bnd = latboundary(p.boundary);
  for (hxint i : order) {
    if (lat.nodes[at(i)].status == 1)
      latfaces(lat, i);
    else
      latbndparam(lat, i, bnd);
  }
  lat.walks = Latwalks{};
}

}  // namespace

bool domegen(const LatticeParams& p) {
  current = Lattice{};
  Lattice& lat = current;
  lat.inter = p.type == 2 ? std::max<hxint>(p.inter, 0) : 0;
  lat.surface = p.surface;
  lat.bound = latbound(p.type, p.shape, p.angle);
  lat.nodecap = latnodecap(lat.inter);
  const char* refusal = nullptr;
  Vec3 o = p.centre;
  double r = 0.0;
  for (const Vec3& b : p.boundary) r = std::max(r, norm(b - o));
  // The messages that name a value.
  std::string named;
  if (p.type != 1 && p.type != 2) {
    named = " error - illegal lattice type " + std::to_string(p.type) + " (1 triangular, 2 quadrilateral)";
    refusal = named.c_str();
  } else {
    if (!(p.edge > 0.0) || !std::isfinite(p.edge))
      refusal = " error - lattice edge length must be positive";
    else if (p.boundary.size() < 3)
      refusal = " error - lattice boundary curve has fewer than three points";
    else if (p.type == 2 && norm(p.normal) == 0.0)
      refusal = " error - lattice normal must not be zero";
    else if (p.type == 2 && std::fabs(std::sin(p.angle)) < 1e-6)
      refusal = " error - lattice angle must not be 0 or 180 degrees";
    else if (p.type == 1 && norm(p.centre - p.boundary[0]) == 0.0)
      refusal = " error - lattice centre must differ from the first boundary point";
    else
      refusal = latsizerefusal(r, p.edge, lat.inter);
    if (refusal == nullptr) refusal = latregionrefusal(p, r);
  }
  // The lattice lies on its surface: with none, every row's boundary test
  // finds no plane to cross the boundary in, and the rows fill their whole
  // grid of (5 R / L)^2 or (20 R / L)^2 cells, however small the region.
  if (refusal == nullptr && srftype(p.surface) <= 0) {
    named = " error - lattice surface " + std::to_string(p.surface) + " is not defined";
    refusal = named.c_str();
  }
  if (refusal != nullptr) putmsgtext(refusal);
  // A generator that refuses its surface's geometry has said why.
  bool refused = refusal != nullptr;
  if (!refused && p.type == 1) refused = !trilat(p, lat);
  if (!refused && p.type == 2) refused = !quadlat(p, lat);
  // A lattice of no edge has no element: a triangular lattice's centre
  // alone inside a region narrower than an edge about it.
  if (!refused && lat.edges.empty()) {
    putmsgtext(" error - lattice has no edge: no two of its nodes next to each other lie inside the boundary");
    refused = true;
  }
  if (refused) lat = Lattice{};
  // The curves, then the blocks.
  Poolfile f;
  Fopen how;
  how.status = Fstatus::replace;
  how.action = Faction::write;
  how.atomic = true;
  bool ok = f.open("dome.hx", how);
  // The text comes in whole lines, each ended by its line end; the blocks
  // mark the faces they write, so they are made whether or not the file
  // takes them.
  const Lattextsink put = [&](const std::string& t) {
    if (ok) ok = unitwritetext(f.unit(), t) == 0;
  };
  if (!refused) {
    trace(lat, p);
    Vec3 w;
    double worst = 1.0;
    bool folds = boundaryfold(lat, w, worst);
    // The joins at the boundary judge the cells that they change: where the
    // lattice's own boundary faces come out worse (folded, or with a shell
    // below what the joins foresaw: the boundary cuts a cell twice, a line
    // meets no boundary), the lattice is grown again without them, and the
    // better of the two is kept.
    if (p.type == 2 && lat.mended && (folds || worst < lat.mendworst - 1e-12)) {
      Lattice plain;
      plain.inter = lat.inter;
      plain.surface = lat.surface;
      plain.bound = lat.bound;
      plain.nodecap = lat.nodecap;
      if (quadlat(p, plain, false) && !plain.edges.empty()) {
        trace(plain, p);
        Vec3 w2;
        double worst2 = 1.0;
        const bool folds2 = boundaryfold(plain, w2, worst2);
        if ((folds && !folds2) || (folds == folds2 && worst2 > worst)) {
          lat = std::move(plain);
          folds = folds2;
          w = w2;
        }
      }
    }
    const std::string rowsfold = " error - lattice rows fold back: a cell folds over or is flat near";
    // The triangular lattice has no boundary faces: its cells tell where its
    // rows fold back.
    if (folds) {
      putmsgtext(" error - lattice cell at the boundary folds over or is flat near" + latnear(w));
      refused = true;
    } else if (p.type == 1 && cellfold(lat, w)) {
      putmsgtext(rowsfold + latnear(w));
      refused = true;
    } else if (p.type == 1 && lat.rimfolded) {
      // No shell folds, but the rows fold back beyond the boundary, at
      // cells that are no shells (trilat).
      putmsgtext(rowsfold + latnear(lat.rimfold));
      refused = true;
    }
    if (refused) lat = Lattice{};
  }
  if (!refused) {
    if (const Latreach r = latreach(lat, p.boundary, p.edge); r.count > 0 || r.sides > 0) {
      const std::string sides = std::to_string(r.sides) + " of its sides";
      putmsgtext(" warning - lattice shells reach past the boundary: they " +
                 (r.count == 0 ? "span " + sides + ", the first near" + latnear(r.firstside)
                               : "cover " + std::to_string(r.count) + " of its points" +
                                     (r.sides > 0 ? " and span " + sides : std::string()) + ", the first near" +
                                     latnear(r.first)));
    }
    if (lat.dropped > 0)
      putmsgtext(" warning - " + std::to_string(lat.dropped) +
                 " lattice faces of six or more edges are left out");
    latcurves(lat, put);
    latblocks(lat, put);
  }
  if (!ok || f.close() != 0) putmsgtext(" error - lattice command file dome.hx cannot be written");
  if (refused) return false;
  latnumber(lat);
  return true;
}

void latgenreset() { current = Lattice{}; }

}  // namespace hx
