// "measure" at " merge>": see measure.h.
#include "merge/quality/measure.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/gensettings.h"
#include "core/parchunks.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "graphics/wireframe/graphdraw.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/quality/blockmeas.h"
#include "merge/quality/nodalmeas.h"
#include "merge/quality/qualkernels.h"
#include "merge/quality/shellkernels.h"
#include "merge/quality/quality.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "partphase/pictures/elmselect.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

namespace {

constexpr Wordcode<hxint> measurewords[] = {
    {"volume", 1},  {"avolume", 2},   {"jacobian", 3}, {"orthogon", 4}, {"smallest", 5},
    {"pointvol", 6}, {"aspect", 7},   {"dvi", 8},      {"dvj", 9},      {"dvk", 10},
    {"dli", 11},    {"dlj", 12},      {"dlk", 13},     {"warp", 14},    {"triangle", 15},
    {"stiffn", 16}, {"subvol", 18},   {"anjac", 19},   {"annjac", 20},  {"anstif", 21},
    {"wannjac", 22}};

// The points of the merged mesh of n nodes by merged number, at the first
// record node of each (a record node without a merged number stands for
// itself, as the negative of its number).
// The two arrays are seen from their bases, taken once for the walk: the
// walk grows no array.
struct Mergedxyz final : Nodexyz {
  hxint n = 0;
  Waview table{wa::work7}, first{wa::mergedfirst};
  hxint firsts = walen(wa::mergedfirst);
  hxint id(hxint r) const {
    const hxint m = table.geti(nodecolpos(n, Nodecol::merged, r));
    return m >= 1 && m <= firsts ? m : -r;
  }
  void at(hxint m, double p[3]) const override {
    const hxint r = m < 0 ? -m : first.geti(m);
    for (int k = 0; k < 3; ++k) p[k] = r >= 1 && r <= n ? table.getr(nodecolpos(n, coordcol(k), r)) : 0.0;
  }
  explicit Mergedxyz(hxint nodes) : n(nodes) {}
};

// The measuring of the merged mesh's elements, record by record: the
// 8-node bricks, the 4-node shells and the 20-node bricks of the shown
// parts and materials, each laid out by its true shape (an inside-out solid
// turned over first) and handed to the statistics with its samples.
struct Recordwalk {
  hxint type = 0;
  hxint order = 2;
  const Qualvisit& visit;
  hxint nnode = 0;
  Qualelem e;
  Gaussout g;
  double gx[28] = {}, gy[28] = {}, gz[28] = {};  // gathered coordinates, from 1
  hxint ml[27] = {};                             // the measure list
  hxint dl[9] = {};                              // a face's distinct positions
  const Nodalvisit* nodal = nullptr;             // the nodal measures' visitor
  bool layouts = true;                           // the visitor takes the turned layouts ("elm")

  Mergedxyz xyz{nnode};
  hxint ids[20] = {};                            // the merged numbers of a solid's nodes

  // The coordinates of the element's nodes into positions 1..n (a merged
  // node's those of its first record node), their merged numbers into ids;
  // false when a node lies outside the node table.
  bool gather(const hxint* nodes, hxint n) {
    for (hxint a = 0; a < n; ++a) {
      const hxint r = nodes[a];
      if (r < 1 || r > nnode) return false;
      const hxint id = xyz.id(r);
      if (a < 20) ids[a] = id;
      double p[3];
      xyz.at(id, p);
      gx[a + 1] = p[0];
      gy[a + 1] = p[1];
      gz[a + 1] = p[2];
    }
    return true;
  }
  void add(double v, Qualrole role = Qualrole::value) { qualadd(e, v, role); }
  void begin(Qualelem::Kind kind, hxint n, bool linear) {
    qualbegin(e, kind, n);
    e.linear = linear;
  }
  void hand() {
    if (qualready(e)) visit(e);
  }
  void degenerate() {
    e.degenerate = true;
    hand();
  }
  void values(const double* v, hxint c) {
    for (hxint a = 0; a < c && a < 128; ++a) add(v[a]);
  }

  static bool shown(hxint p, hxint mat) {
    return partint(p, Partint::display) != 0 && matrecorded(mat) && matint(mat, Matint::display) != 0;
  }

  // A brick of 8, 20 or 27 nodes (a triquadratic one its centres from
  // record words 23-29 in layout positions 21-27).
  void solid(hxint* rec, hxint n) {
    const bool linear = n == 8;
    begin(Qualelem::Kind::solid, n, linear);
    for (hxint a = 0; a < n; ++a) e.nodes[a] = rec[a < 20 ? a : a + 2];
    if (!gather(e.nodes, n)) return degenerate();
    // Nodes of one merged number are one node of the true shape.
    auto classify = [&] { return linear ? elpyramid(xyz, ids, ml) : qelemnodes(xyz, ids, n, ml); };
    hxint form = classify();
    // The edges of a brick are the same turned over or not: the statistics
    // of the edge measures skip the test ("elm" draws the turned faces).
    const bool edges = !layouts && (type == 5 || type == 7);
    if (form != 0 && !edges && elcentredet(gx, gy, gz, ml, form) < 0.0) {
      elnodelayout(e.nodes, n);
      if (!gather(e.nodes, n)) return degenerate();
      form = classify();
    }
    if (form == 0) return degenerate();
    e.form = form;
    const auto gauss = linear ? elgauss : qelgauss;
    if (nodalcode(type)) {
      double a[27] = {}, b[27] = {}, c[27] = {};
      hxint slot[27] = {}, at[27] = {};
      (linear ? eljacnodes : qeljacnodes)(gx, gy, gz, ml, a, b, c, form);
      const hxint k = elnodalslots(gx, gy, gz, ml, form, slot);
      for (hxint i = 0; i < k; ++i) at[i] = e.nodes[ml[slot[i] - 1] - 1];
      if (type == 22) gauss(order, gx, gy, gz, ml, form, 1, g);
      return (*nodal)(at, k, a, b, c, type == 22 ? g.res1 : 0.0);
    }
    double v[128];
    hxint c = 0;
    switch (type) {
      case 1:
      case 2:
      case 3:
      case 16:
      case 18:
      case 6:
        gauss(type == 6 ? 1 : order, gx, gy, gz, ml, form, type, g);
        qualgaussvalues(type, false, g, e);
        break;
      case 4:
        if (linear && form != 4) elfaceangles(0, gx, gy, gz, ml, form, v, c);
        if (!linear && form != 10) qelcornerang(0, gx, gy, gz, ml, form, v, c);
        values(v, c);
        break;
      case 15:
        if (linear && form != 8) elfaceangles(1, gx, gy, gz, ml, form, v, c);
        if (!linear && form <= 19) qelcornerang(1, gx, gy, gz, ml, form, v, c);
        values(v, c);
        break;
      case 5: add(qminedge(gx, gy, gz, ml, form)); break;
      case 7: add(qedgeratio(gx, gy, gz, ml, form)); break;
      case 14:
        if (linear) elfacewarp(gx, gy, gz, ml, form, v, c);
        else qfacewarp(gx, gy, gz, ml, form, v, c);
        values(v, c);
        break;
      default: break;
    }
    hand();
  }

  // A shell: 4 nodes, or an 8-node one (9 nodes on a triquadratic mesh),
  // laid out by its distinct corners as a 3- or 4-node face or a 6-, 8- or
  // 9-node one.
  void shell(const hxint* rec, hxint n) {
    const bool linear = n == 4;
    begin(Qualelem::Kind::face, n, linear);
    for (hxint a = 0; a < n; ++a) e.nodes[a] = rec[a];
    if (!gather(e.nodes, n)) return degenerate();
    const hxint count = facedistinct(linear ? 1 : 2, gx, gy, gz, n, dl);
    if (count == 0) return degenerate();
    e.form = count;
    for (hxint a = 0; a < count && a < 9; ++a) e.distinct[a] = e.nodes[dl[a] - 1];
    double v[128];
    hxint c = 0;
    // The nodal measures: the values at the face's distinct nodes, the
    // face's signed area the weight of "wannjac".
    if (nodalcode(type)) {
      double dets[9], rels[9], stiffs[9];
      hxint nn = count;
      (linear ? shjacnodes : qshjacnodes)(gx, gy, gz, dl, nn, dets, rels, stiffs);
      if (nn == 0) return degenerate();
      if (type == 22) (linear ? eljacobian : qeljacobian)(order, gx, gy, gz, dl, nn, 1, g);
      return (*nodal)(e.distinct, nn, dets, rels, stiffs, type == 22 ? g.res1 : 0.0);
    }
    switch (type) {
      case 1:
      case 2:
      case 3:
      case 6:
      case 16:
      case 18: {
        hxint nn = count;
        (linear ? eljacobian : qeljacobian)(type == 6 ? 1 : order, gx, gy, gz, dl, nn, type, g);
        if (nn == 0) return degenerate();
        qualgaussvalues(type, true, g, e);
        break;
      }
      case 4:
      case 15:
        // The quadrilaterals' corners for "orthogon", the triangles' for
        // "triangle".
        if (linear) {
          const hxint corners = type == 4 ? 4 : 3;
          if (count != corners) break;
          cornerdev(gx, gy, gz, dl, corners, type == 4 ? 90.0 : 60.0, v);
          c = corners;
        } else if ((type == 4) != (count == 6)) {
          qelcornerang(type == 4 ? 0 : 1, gx, gy, gz, dl, count, v, c);
        }
        values(v, c);
        break;
      case 5: add(elminedge(gx, gy, gz, dl, count)); break;
      case 7: add(eledgeratio(gx, gy, gz, dl, count)); break;
      case 14:
        if (!linear) {
          qshellwarp(gx, gy, gz, dl, count, v, c);
          values(v, c);
        } else if (count == 4) {
          // The two warp values: the smaller for the lower end of the
          // range, the larger for the upper.
          quadwarp(gx, gy, gz, dl, v);
          add(std::fmin(v[0], v[1]), Qualrole::minonly);
          add(std::fmax(v[0], v[1]), Qualrole::maxonly);
        }
        break;
      default: break;
    }
    hand();
  }

  // The 8-node bricks of records first to last of part p measured on the work
  // threads in spans: each span's records read in one batch and its bricks
  // measured by a walk of the thread's own into the span's slot, the slots
  // then handed to the visitor on this thread in record order, as the walk
  // of one thread would hand them.
  struct Brickslot {
    std::vector<hxint> recs;   // the span's records, 10 words each
    std::vector<hxint> heads;  // a brick: its flags, form, value count (and its 8 nodes for layouts)
    std::vector<Qualval> vals;
  };
  static constexpr hxint brickspan = 4096;
  static constexpr hxint packlinear = 1, packdegenerate = 2, packnegative = 4;  // the flags word
  void threadedbricks(hxint p, hxint first, hxint last, hxint threads) {
    const hxint spans = (last - first + brickspan) / brickspan;
    const hxint heads = layouts ? 11 : 3;
    orderedchunks<Brickslot>(
        spans, threads,
        [&](hxint k, Brickslot& s) {
          const hxint from = first + k * brickspan, n = std::min(last + 1 - from, brickspan);
          s.recs.resize(static_cast<std::size_t>(10 * n));
          s.heads.clear();
          s.vals.clear();
          scrbr8copy(from, n, s.recs.data());
          const Qualvisit pack = [&](const Qualelem& q) {
            s.heads.push_back((q.linear ? packlinear : 0) | (q.degenerate ? packdegenerate : 0) |
                              (q.negative ? packnegative : 0));
            s.heads.push_back(q.form);
            s.heads.push_back(q.nvals);
            if (layouts) s.heads.insert(s.heads.end(), q.nodes, q.nodes + 8);
            s.vals.insert(s.vals.end(), q.vals, q.vals + q.nvals);
          };
          Recordwalk w{type, order, pack, nnode, {}, {}, {}, {}, {}, {}, {}};
          w.layouts = layouts;
          for (hxint r = 0; r < n; ++r) {
            hxint* rec = s.recs.data() + 10 * r;
            if (shown(p, rec[Br8w::mat])) w.solid(rec, 8);
          }
        },
        [&](hxint, Brickslot& s) {
          const Qualval* v = s.vals.data();
          for (std::size_t h = 0; h < s.heads.size(); h += static_cast<std::size_t>(heads)) {
            const hxint* w = s.heads.data() + h;
            qualbegin(e, Qualelem::Kind::solid, 8);
            e.linear = (w[0] & packlinear) != 0;
            e.degenerate = (w[0] & packdegenerate) != 0;
            e.negative = (w[0] & packnegative) != 0;
            e.form = w[1];
            e.nvals = w[2];
            std::copy(v, v + w[2], e.vals);
            v += w[2];
            if (layouts) std::copy(w + 3, w + 11, e.nodes);
            visit(e);
          }
        });
  }

  void run() {
    // The nodal measures add into shared sums as they go: they stay on
    // this thread, as do small meshes (on one thread the bricks go to the
    // visitor straight, with no slot between).
    const hxint nb8 = scrstate.br8.count;
    const hxint threads = nodal == nullptr && nb8 >= 4 * brickspan ? workthreads() : 1;
    if (threads > 1) {
      const hxint np = parmget(parm::nparts);
      for (hxint p = 1; p <= np; ++p) {
        const hxint a = std::max<hxint>(partint(p, Partint::firstbrick8), 1);
        const hxint last = std::min(partint(p, Partint::lastbrick8), nb8);
        if (a <= last) threadedbricks(p, a, last, threads);
      }
    } else {
      byparts(Partint::firstbrick8, Partint::lastbrick8, nb8, [&](hxint p, hxint r) {
        hxint rec[10];
        scrbr8getn(r, rec);
        if (shown(p, rec[Br8w::mat])) solid(rec, 8);
      });
    }
    byparts(Partint::firstface4, Partint::lastface4, scrstate.fc4.count, [&](hxint p, hxint r) {
      hxint rec[17];
      scrfc4getn(r, rec);
      if (shown(p, rec[Fc4w::mat])) shell(rec, 4);
    });
    byparts(Partint::firstbrick20, Partint::lastbrick20, scrstate.br20.count, [&](hxint p, hxint r) {
      hxint rec[29];
      scrbr20getn(r, rec);
      if (shown(p, rec[Br20w::mat])) solid(rec, elemorder.kind == 3 ? 27 : 20);
    });
    // Face conditions share the 8-node face records: only shells (kind 0)
    // of a material are measured.
    const hxint n8 = elemorder.kind == 3 ? 9 : 8;
    byparts(Partint::firstshell8, Partint::lastshell8, scrstate.fc8.count, [&](hxint p, hxint r) {
      hxint rec[26];
      scrfc8getn(r, rec);
      if (rec[Fc8w::kind] == 0 && rec[Fc8w::mat] >= 1 && shown(p, rec[Fc8w::mat])) shell(rec, n8);
    });
  }
};

// The walk of measure code over the merged mesh of nnode nodes (0: no
// node table): the block measures over the blocks of the grid lines when
// there are 8-node bricks (the blocks read once, before both passes), the
// others over the element records. A block past the node count is told of
// when warn is set (once for the two passes of "elm"); layouts tells that
// the visitor takes the elements' layouts, not only their values.
Qualpasses mergewalk(hxint code, hxint nnode, bool warn, bool layouts) {
  if (measurestructured(code)) {
    std::vector<Gridblock> blocks;
    if (nnode >= 1 && scrstate.br8.count >= 1) blocks = gridblocks(nnode, warn);
    return [code, nnode, blocks = std::move(blocks)](const Qualvisit& visit) {
      blockwalk(code, gensettings().intorder, blocks, nnode, visit);
    };
  }
  return [code, nnode, layouts](const Qualvisit& visit) {
    if (nnode < 1) return;
    Recordwalk w{code, gensettings().intorder, visit, nnode, {}, {}, {}, {}, {}, {}, {}};
    w.layouts = layouts;
    w.run();
  };
}

}  // namespace

hxint measurecode(const char* word8) { return wordcode(word8, measurewords); }

Qualresult qualcmd(hxint code) {
  const hxint nnode = mesh.nnode;
  const bool coords = nnode > 0 && walen(wa::work7) >= nodecols * nnode;
  if (nodalcode(code)) {
    // One walk of the elements into the node sums; the averages are then
    // the samples of both passes of the statistics.
    Nodalsums s = nodalmerged(code, coords ? nnode : 0);
    hxint skipped = 0;
    const Nodalvisit acc = [&](const hxint* node, hxint n, const double* a, const double* b,
                               const double* c, double w) { nodeacc(s, node, n, a, b, c, w); };
    const Qualvisit skip = [&](const Qualelem& e) { skipped += e.degenerate ? 1 : 0; };
    if (coords) {
      Recordwalk w{code, gensettings().intorder, skip, nnode, {}, {}, {}, {}, {}, {}, {}, &acc};
      w.run();
    }
    nodeavg(s);
    nodalkeep(s);
    return qualstats(code, Qualphase::merge, [&](const Qualvisit& visit) { nodestat(s, skipped, visit); });
  }
  return qualstats(code, Qualphase::merge, mergewalk(code, coords ? nnode : 0, true, false));
}

void measurecmd() {
  uptoken();
  char w[8];
  if (readword(" type of measure:", w) != Status::ok) return;
  const hxint code = measurecode(w);
  if (code == 0) return inputerrtext(" error - illegal measure option", 1);
  if (measurestructured(code) && parmget(parm::blockfiles) != 1)
    return inputerrtext(" measure option is restricted to structured meshes only", 1);
  elmoff();
  if (parmget(parm::noplot) == 0 && vpselect(4) != 1)
    return putmsgtext(" error - cannot open physical window for graphics");
  setgraphword("        ");
  merge::qualstate.measure = code;
  const Qualresult r = qualcmd(code);
  qualstore(r);
}

void elmcmd(double min, double max, hxint pass, hxint count[3]) {
  const hxint code = qualstate.measure;
  if (nodalcode(code)) return elmnodal(min, max, pass, count);
  const hxint nnode = mesh.nnode;
  const bool coords = nnode > 0 && walen(wa::work7) >= nodecols * nnode;
  elmselect(Elmrun{code, Qualphase::merge, false, mergewalk(code, coords ? nnode : 0, pass == 1, true)}, min, max, pass,
            count);
}

void elmword() {
  uptoken();
  double lo = 0.0, hi = 0.0;
  hxint n = 0;
  if (readreal(" minimum element measure:", lo, n) != Status::ok ||
      readreal(" maximum element measure:", hi, n) != Status::ok)
    return;
  hxint count[3] = {};
  elmcmd(lo, hi, 1, count);
  if (count[0] + count[1] + count[2] == 0) {
    elmoff();
    putmsgtext(" warning - no elements found within range");
  } else {
    waensure(wa::specpoly, 4 * count[0] + 8 * count[1] + 12 * count[2]);
    elmcmd(lo, hi, 2, count);
    elmoff();
    setelmcounts(count);
  }
  merge::mrgstate.viewchg = true;
}

}  // namespace hx
