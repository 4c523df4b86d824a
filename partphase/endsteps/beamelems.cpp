// The beam element step: see beamelems.h.
//
// A command's records lay their lines (partphase/endsteps/beamlines) and mark the
// start of every element on them; the marks are then taken in the order of
// the walk of the index space (for i-beams k outermost, then j, then i; for
// j-beams k, i, j; for k-beams j, i, k), which fixes the element numbers.
// Only the marked starts are visited: the line numbers of the codes that
// number their beams by line follow the walk's lines all the same.
#include "partphase/endsteps/beamelems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"
#include "partphase/endsteps/beamlines.h"
#include "partphase/endsteps/elemsets.h"

namespace hx {

namespace {

constexpr double unsetreal = -3.16e18;  // a real not given
constexpr hxint norelease = 524288;     // no release option given
constexpr hxint sectionwords = 110;     // words of a beam section definition
constexpr hxint partnodekind = 44, beamnodekind = 43;

bool given(double v) { return v > unsetreal; }

// One element start of a command: the fraction of its line reached at its
// start and end, the line's sliding interface and the line's ends along
// the beam.
struct Mark {
  hxint at = 0;  // position in the part's arrays
  hxint p[3] = {};
  double f1 = 0.0, f2 = 0.0;
  hxint iface = 0;
  hxint lo = 0, hi = 0;
};

// The values of a command, from its first record.
struct Command {
  Precrec rec;
  hxint seq = 0;
  int d = 0;
  bool reversed = false;
  hxint section = 1;
  bool validsect = false;
  hxint rel1 = 0, rel2 = 0, reljoint = 0;
  double off1[3] = {}, off2[3] = {};
};

double sectword(hxint n, hxint w) { return wareal(wa::beamxsect, sectionwords * (n - 1) + w); }

Command commandof(const Precrec& r, hxint seq) {
  Command c{r, seq};
  c.d = static_cast<int>(std::min<hxint>(std::abs(r[Beamw::dir]), 3)) - 1;
  c.reversed = r[Beamw::dir] < 0;
  c.section = r[Beamw::section] == 0 ? 1 : r[Beamw::section];
  c.validsect = c.section >= 1 && c.section <= feathooks.bsdcount();
  const hxint bits = r[Beamw::release];
  if (bits != norelease) {
    hxint* codes[3] = {&c.rel1, &c.rel2, &c.reljoint};
    for (int g = 0; g < 3; ++g) {
      hxint flags[6];
      for (int k = 0; k < 6; ++k) flags[k] = (bits >> (6 * g + k)) & 1;
      octpack6(flags, *codes[g]);
    }
  } else if (c.validsect) {
    // The section's packed release flags are integer words.
    c.rel1 = waint(wa::beamxsect, sectionwords * (c.section - 1) + 11);
    c.rel2 = waint(wa::beamxsect, sectionwords * (c.section - 1) + 12);
  }
  for (int k = 0; k < 3; ++k) {
    c.off1[k] = r[Beamw::offsets + k];
    c.off2[k] = r[Beamw::offsets + 3 + k];
    if (!c.validsect) continue;
    const double s1 = sectword(c.section, 13 + k), s2 = sectword(c.section, 16 + k);
    if (!given(s1) || !given(s2)) continue;
    if (c.off1[k] == unsetreal) c.off1[k] = s1;
    if (c.off2[k] == unsetreal) c.off2[k] = s2;
  }
  return c;
}

// True when the element from p along d lies on an edge, a face or in a
// cell of the part still present.
bool present(int d, const hxint p[3]) {
  hxint on[3], in[3];
  redindex(p[0], p[1], p[2], on[0], on[1], on[2]);
  redinterval(p[0], p[1], p[2], in[0], in[1], in[2]);
  const bool at[3] = {isiindex(p[0]) != 0, isjindex(p[1]) != 0, iskindex(p[2]) != 0};
  hxint lo[3], hi[3];
  for (int c = 0; c < 3; ++c) {
    if (c != d && at[c]) {
      lo[c] = hi[c] = on[c];
    } else {
      lo[c] = in[c];
      hi[c] = in[c] + 1;
    }
  }
  return bfregionok(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
}

Vec3 stored(const Nodegrid& g, hxint at) { return {g.get(0, at), g.get(1, at), g.get(2, at)}; }

// A point of a cylindrical part in Cartesian coordinates, and back with a
// reference angle.
Vec3 tocart(Vec3 p) {
  double save = 0.0;
  cyl2cartline(Realout(&p.x), Realout(&p.y), Realout(&p.z), Realout(&save), 1, 1, 1, 1, 1, 0, 0, 0, 1);
  return p;
}
Vec3 tocyl(Vec3 p, double angle) {
  cart2cylline(Realout(&p.x), Realout(&p.y), Realout(&p.z), Realarr(&angle), 1, 1, 1, 1, 1, 0, 0, 0, 1);
  return p;
}

// The node of position at made when it is still to be made; the node
// word then.
hxint putnode(const Nodegrid& g, hxint at) {
  const hxint w = g.code(at);
  if (w >= -99 && w <= -1) return numbernode(g, at);
  return w;
}

struct Orient {
  hxint node = 0;
  double pt[3] = {unsetreal, unsetreal, unsetreal};
};

class Beamstep {
 public:
  explicit Beamstep(Esetbeams& esets) : g_(partgrid(genstate.ni, genstate.nj, genstate.nk)), esets_(esets) {
    s_ = idxtab.nodestep;
    max_[0] = genstate.ni;
    max_[1] = genstate.nj;
    max_[2] = genstate.nk;
    cyl_ = genstate.coordkind == 2;
    bylines_ = codehas(genstate.code, Cap::beamlinesects);
  }

  void run() {
    std::vector<std::pair<hxint, Precrec>> recs;
    for (const Precitem item : precwalk(Plist::beams)) {
      if (pb(Beamw::mat) == 0 || !curregfull()) continue;
      recs.emplace_back(item.number, Precrec());
    }
    hxint last = 0;
    for (;;) {
      std::size_t first = recs.size();
      for (std::size_t r = 0; r < recs.size(); ++r)
        if (recs[r].first > last) {
          first = r;
          break;
        }
      if (first == recs.size()) return;
      last = recs[first].first;
      const Precapplying applying(last);
      Command c = commandof(recs[first].second, last);
      hxint lines = 0;
      bool moved = false;
      for (std::size_t r = first; r < recs.size() && recs[r].first == last; ++r) {
        recs[r].second.restore();
        mark(c, lines, moved);
      }
      if (moved)
        putmsgtext(" warning - beam lines of a quadratic part moved onto the node lines of odd index");
      make(c);
      marks_.clear();
      const hxint si = c.rec[Beamw::si];
      if (si >= 1 && lines >= 1) {
        const hxint top = si + xfsioffset() + lines - 1;
        if (top > feathooks.sidhighest()) feathooks.sidraise(top);
      }
    }
  }

 private:
  Nodegrid g_;
  Esetbeams& esets_;
  hxint s_ = 1;
  hxint max_[3] = {};
  bool cyl_ = false, bylines_ = false;
  std::vector<Mark> marks_;  // in the order the records laid them, until make thins and sorts them
  hxint warned_ = 0;  // orientation warnings of the command

  // The starts of the record in the buffer; lines counts the command's
  // lines so far, which number their sliding interfaces.
  void mark(const Command& c, hxint& lines, bool& moved) {
    warned_ = 0;
    const Beamlines b = beamlinesof(s_);
    if (b.empty()) return;
    moved = moved || b.moved;
    const hxint len = b.hi[b.d] - b.lo[b.d];
    const hxint starts = (len + s_ - 1) / s_;
    const hxint si = c.rec[Beamw::si];
    const hxint n1 = static_cast<hxint>(b.l1.size());
    for (std::size_t y = 0; y < b.l2.size(); ++y)
      for (std::size_t x = 0; x < b.l1.size(); ++x) {
        const hxint line = lines + static_cast<hxint>(y) * n1 + static_cast<hxint>(x);
        double f = 0.0;
        for (hxint t = 0; t < starts; ++t) {
          Mark m;
          m.p[b.d] = b.lo[b.d] + t * s_;
          m.p[b.c1] = b.l1[x];
          m.p[b.c2] = b.l2[y];
          m.at = g_.at(m.p[0], m.p[1], m.p[2]);
          m.f1 = f;
          f += static_cast<double>(s_) / static_cast<double>(len);
          m.f2 = f;
          m.iface = si >= 1 ? si + xfsioffset() + line : 0;
          m.lo = b.lo[b.d];
          m.hi = b.hi[b.d];
          if (present(b.d, m.p)) marks_.push_back(m);
        }
      }
    lines += n1 * static_cast<hxint>(b.l2.size());
  }

  // The outer, middle and inner directions of the walk of direction d.
  static void walkdirs(int d, int w[3]) {
    static constexpr int dirs[3][3] = {{2, 1, 0}, {2, 0, 1}, {1, 0, 2}};
    for (int k = 0; k < 3; ++k) w[k] = dirs[d][k];
  }

  void make(const Command& c) {
    int w[3];
    walkdirs(c.d, w);
    // A later record's mark at a position takes the place of an earlier
    // one's. The marks of one record along its lines come in order, and
    // the starts of such a command's walk too: those are not sorted again.
    const auto byat = [](const Mark& a, const Mark& b) { return a.at < b.at; };
    if (!std::is_sorted(marks_.begin(), marks_.end(), byat)) std::stable_sort(marks_.begin(), marks_.end(), byat);
    // The last mark of each position, and of those only the starts the walk
    // visits (every index 1, 1 + s, ... and the inner one below its last
    // index), kept at the front of the marks in their order: the marks
    // read are never behind the ones written.
    std::size_t kept = 0;
    for (std::size_t q = 0; q < marks_.size(); ++q) {
      if (q + 1 < marks_.size() && marks_[q + 1].at == marks_[q].at) continue;
      const Mark& m = marks_[q];
      bool visited = m.p[c.d] + s_ <= max_[c.d];
      for (int k = 0; k < 3; ++k) visited = visited && (m.p[k] - 1) % s_ == 0;
      if (visited) marks_[kept++] = m;
    }
    marks_.resize(kept);
    std::vector<Mark>& todo = marks_;
    const auto bywalk = [&](const Mark& a, const Mark& b) {
      for (int k = 0; k < 3; ++k)
        if (a.p[w[k]] != b.p[w[k]]) return a.p[w[k]] < b.p[w[k]];
      return false;
    };
    if (!std::is_sorted(todo.begin(), todo.end(), bywalk)) std::sort(todo.begin(), todo.end(), bywalk);
    // The walk's lines: one per pair of outer and middle indices.
    const hxint nmid = (max_[w[1]] - 1) / s_ + 1, nouter = (max_[w[0]] - 1) / s_ + 1;
    hxint Meshcounts::*lineno = s_ == 1 ? &Meshcounts::nbeamline1 : &Meshcounts::nbeamline2;
    const hxint base = mesh.*lineno;
    hxint carried = 0;
    const Mark* prev = nullptr;
    for (const Mark& m : todo) {
      const bool sameline = prev != nullptr && prev->p[w[0]] == m.p[w[0]] && prev->p[w[1]] == m.p[w[1]];
      if (!sameline || prev->p[w[2]] + s_ != m.p[w[2]]) carried = 0;
      prev = &m;
      const hxint line = base + ((m.p[w[0]] - 1) / s_) * nmid + (m.p[w[1]] - 1) / s_ + 1;
      carried = element(c, m, carried, line);
    }
    if (bylines_) meshset(lineno, base + nouter * nmid);
  }

  // The element that starts at mark m; the beam node it leaves carried (0
  // none).
  hxint element(const Command& c, const Mark& m, hxint carried, hxint line) {
    const int d = c.d;
    hxint at[3] = {m.at, 0, 0};
    hxint q[3] = {m.p[0], m.p[1], m.p[2]};
    q[d] += s_;
    const hxint stride = d == 0 ? 1 : (d == 1 ? g_.ni : g_.ni * g_.nj);
    const int nn = s_ == 2 ? 3 : 2;
    at[nn - 1] = m.at + s_ * stride;
    if (nn == 3) at[1] = m.at + stride;
    hxint node[3] = {};
    for (int k = 0; k < nn; ++k) {
      node[k] = putnode(g_, at[k]);
      if (!isnode(node[k])) return 0;
    }
    hxint next = 0;
    if (c.rec[Beamw::si] >= 1) {
      const hxint iface = m.iface;
      for (int k = 0; k < nn; ++k) {
        if (k == 0 && carried != 0) {
          node[0] = carried;
          continue;
        }
        const Vec3 x = stored(g_, at[k]);
        const hxint own = pagenode(x.x, x.y, x.z, 0);
        tie(node[k], iface, partnodekind);
        meshadd(&Meshcounts::nsipartnodes);
        tie(own, iface, beamnodekind);
        meshadd(&Meshcounts::nsibeamnodes);
        node[k] = own;
      }
      next = node[nn - 1];
    }
    const Orient o = orientation(c, m.p, at[0], at[nn - 1]);
    write(c, m, node, nn, o, line, q);
    return next;
  }

  static void tie(hxint node, hxint iface, hxint kind) {
    const hxint rec[10] = {node, iface, 0, 0, 0, 0, kind, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
  }

  void warn(const std::string& text) {
    if (++warned_ == 1) putmsgtext(text);
  }

  Orient orientation(const Command& c, const hxint p[3], hxint atp, hxint atq) {
    Orient o;
    const hxint opt = c.rec[Beamw::orient];
    const Vec3 P = stored(g_, atp);
    if (opt >= 1 && opt <= 3) {
      const int a = static_cast<int>(opt) - 1;
      const hxint stride = a == 0 ? 1 : (a == 1 ? g_.ni : g_.ni * g_.nj);
      for (hxint u = s_; u <= 3 * s_ && o.node == 0; u += s_) {
        for (const hxint sign : {1, -1}) {
          const hxint t = p[a] + sign * u;
          if (t < 1 || t > max_[a]) continue;
          const hxint n = putnode(g_, atp + sign * u * stride);
          if (isnode(n)) {
            o.node = n;
            break;
          }
        }
      }
      if (o.node == 0) warn(" warning - missing orientation node for some beams");
    } else if (opt == 4) {
      const Vec3 v = P + Vec3{c.rec[Beamw::vector], c.rec[Beamw::vector + 1], c.rec[Beamw::vector + 2]};
      o.pt[0] = v.x;
      o.pt[1] = v.y;
      o.pt[2] = v.z;
    } else if (opt == 5) {
      surfaceorient(c, P, stored(g_, atq), o);
    }
    if (o.pt[0] != unsetreal) xfstackapply(Realout(&o.pt[0]), Realout(&o.pt[1]), Realout(&o.pt[2]), 1);
    return o;
  }

  void surfaceorient(const Command& c, const Vec3& P, const Vec3& Q, Orient& o) {
    const hxint n = c.rec[Beamw::surface];
    if (n < 1 || n > nsurf || srftype(n) <= 0) {
      warn(" warning - beam orientation surface " + fmti(n, 8) + " is not defined");
      return;
    }
    Vec3 M = 0.5 * (P + Q);
    if (cyl_) M = tocart(M);
    Vec3 N;
    hxint quiet = 10000;
    (void)projentry(M, N, srfentryof(n), projquiet, quiet);
    const double mode = c.rec[Beamw::orptmode];
    if (mode == 1.0 || mode == -1.0) {
      Vec3 R{c.rec[Beamw::orptpoint], c.rec[Beamw::orptpoint + 1], c.rec[Beamw::orptpoint + 2]};
      if (cyl_) R = tocart(R);
      const double D = dot(N, M - R);
      if ((D >= 0.0) == (mode >= 0.0)) N = -N;
    } else if (mode == 2.0) {
      N = -N;
    }
    const Vec3 Pc = cyl_ ? tocart(P) : P, Qc = cyl_ ? tocart(Q) : Q;
    const Vec3 W = cross(N, Qc - Pc);
    const double ww = dot(W, W);
    // An element along the normal has no plane of its own: no point.
    if (!(ww > 0.0)) return;
    Vec3 pt = Pc + (1.0 / std::sqrt(ww)) * W;
    if (cyl_) pt = tocyl(pt, P.y);
    o.pt[0] = pt.x;
    o.pt[1] = pt.y;
    o.pt[2] = pt.z;
  }

  // The thickness pair along the line at fractions f1 and f2: from the
  // command's words a (first end) and b (second end), else from section
  // words sa and sb.
  std::array<double, 2> thickness(const Command& c, Rword a, Rword b, hxint sa, hxint sb, double f1,
                                  double f2) const {
    double t1 = c.rec[a], t2 = c.rec[b];
    if (!given(t1) || !given(t2)) {
      if (!c.validsect) return {unsetreal, unsetreal};
      t1 = sectword(c.section, sa);
      t2 = sectword(c.section, sb);
      if (!given(t1) || !given(t2)) return {unsetreal, unsetreal};
    }
    return {(1.0 - f1) * t1 + f1 * t2, (1.0 - f2) * t1 + f2 * t2};
  }

  void write(const Command& c, const Mark& m, const hxint node[3], int nn, const Orient& o, hxint line,
             const hxint q[3]) {
    const Precrec& r = c.rec;
    const bool atfirst = m.p[c.d] == m.lo, atlast = q[c.d] == m.hi;
    const auto real = [](double v) { return std::bit_cast<hxint>(v); };
    // The words from the orientation node on (fields 3 to 30 of a 2-node
    // beam).
    hxint f[28];
    f[0] = o.node;
    f[1] = r[Beamw::mat];
    // The material is in use once a beam names it (the command's own word
    // raises nothing: a command that lays no beam leaves no material).
    if (f[1] > mesh.maxmat) meshset(&Meshcounts::maxmat, f[1]);
    const std::array<double, 2> st = thickness(c, Beamw::thick + 1, Beamw::thick + 3, 1, 2, m.f1, m.f2);
    const std::array<double, 2> tt = thickness(c, Beamw::thick, Beamw::thick + 2, 3, 4, m.f1, m.f2);
    f[2] = real(st[0]);
    f[3] = real(st[1]);
    f[4] = real(tt[0]);
    f[5] = real(tt[1]);
    const bool none = r[Beamw::release] == norelease;
    hxint rel[2] = {none || atfirst ? c.rel1 : c.reljoint, none || atlast ? c.rel2 : c.reljoint};
    double off[2][3];
    for (int k = 0; k < 3; ++k) {
      off[0][k] = atfirst ? c.off1[k] : 0.0;
      off[1][k] = atlast ? c.off2[k] : 0.0;
    }
    const int e1 = c.reversed ? 1 : 0, e2 = 1 - e1;
    f[6] = rel[e1];
    f[7] = rel[e2];
    for (int k = 0; k < 3; ++k) {
      f[8 + k] = real(off[e1][k]);
      f[11 + k] = real(off[e2][k]);
    }
    f[14] = real(0.0);
    for (int k = 0; k < 3; ++k) f[15 + k] = real(o.pt[k]);
    f[18] = r.words[Beamw::theta.n - 1];
    f[19] = bylines_ ? line : c.section;
    f[20] = r[Beamw::warpage];
    f[21] = r[Beamw::warpage + 1];
    f[22] = r[Beamw::geom];
    for (int k = 0; k < 5; ++k) f[23 + k] = r.words[Beamw::props.n - 1 + k];
    hxint nodes[3];
    for (int k = 0; k < nn; ++k) nodes[k] = node[c.reversed ? nn - 1 - k : k];
    if (nn == 2) {
      hxint rec[27];
      rec[0] = nodes[0];
      rec[1] = nodes[1];
      std::copy(f, f + 25, rec + 2);
      scrbm2put(rec, f + 25);
      esets_.add(m.p, q, 5, meshadd(&Meshcounts::nbeam2));
      meshadd(&Meshcounts::nbeam2rec);
    } else {
      hxint rec[28];
      std::copy(nodes, nodes + 3, rec);
      std::copy(f, f + 25, rec + 3);
      scrbm3put(rec, f + 25);
      esets_.add(m.p, q, 6, meshadd(&Meshcounts::nbeam3));
    }
  }
};

}  // namespace

void beamelems() {
  if (!precany(Plist::beams)) return;
  const hxint before = mesh.nbeam2 + mesh.nbeam3;
  Esetbeams esets;
  Beamstep(esets).run();
  esets.close();
  // Beams that carry their section where a code chosen later reads their
  // line number: that code is refused at its write.
  if (mesh.nbeam2 + mesh.nbeam3 > before && !codehas(genstate.code, Cap::beamlinesects))
    ++partphase::runflags.linelessbeams;
}

}  // namespace hx
