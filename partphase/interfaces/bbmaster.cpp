// The master sides of block-boundary interfaces: see bbmaster.h.
#include "partphase/interfaces/bbmaster.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/faceoffset.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "part/bbstore.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Stores the master sides of interfaces in the work arrays and reads them back. bbmastersave walks
// the side-1 records, moves each face's nodes by the record's transformation and, in pass 0,
// appends the points to the surfaces array; other passes write only a second set of corners.
// bbmasternodes runs later, because it takes the counts and offset saved there and fills in the
// node numbers behind the points. bbregister copies the interface records of the part to a table,
// and the remaining functions return a stored master's points and node numbers.
constexpr hxint w99 = 27;
// Each interface owns a fixed block. In array 99 word 1 is the point count, words 2 to 13 the
// corners of pass 0, 14 and 15 the open counts, and 16 to 27 the corners of other passes. In array
// 160 words 3 to 5 hold the two counts and the surfaces offset, and words 8 to 12 the shape and
// its ranges.
constexpr hxint w160 = 12;

// A master side as the walk over list 24 finds it: the last side-1 record
// of its interface number.
struct Side {
  hxint n = 0;
  hxint red[6] = {};
  hxint full[6] = {};
  // False when the region could not be turned into full indices; full must not be used for node
  // access then.
  bool fullok = false;
  double t[3] = {};
  double M[9] = {};
  // A nonzero first word asks for the face to be moved along its normal.
  double normal[5] = {};
};

using Handled = std::bitset<bbmaxinterfaces + 1>;

// The next interface of a first side not handled yet, its last record
// winning; false when there is none.
bool nextside(Handled& done, Side& side) {
  bool found = false;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 1) continue;
    const hxint n = pb(Bbw::iface);
    if (n < 1 || n > bbmaxinterfaces || done.test(static_cast<std::size_t>(n))) continue;
    // The first unhandled record fixes the number for this walk; records of other interfaces wait
    // for a later call, and further ones of the same number overwrite the side.
    if (found && n != side.n) continue;
    found = true;
    side.n = n;
    // The reduced region has to be read before curregfull, which replaces the current record's
    // region by full indices; the same read afterwards gives those.
    pbregion(side.red);
    for (int w = 0; w < 3; ++w) side.t[w] = pb(Bbw::shift + w);
    for (int w = 0; w < 9; ++w) side.M[w] = pb(Bbw::matrix + w);
    for (int w = 0; w < 5; ++w) side.normal[w] = pb(Bbw::normal + w);
    side.fullok = curregfull();
    pbregion(side.full);
  }
  if (found) done.set(static_cast<std::size_t>(side.n));
  return found;
}

// The counts a and b of a region of full indices.
void counts(const hxint f[6], hxint& a, hxint& b) {
  const hxint ci = f[3] - f[0] + 1, cj = f[4] - f[1] + 1, ck = f[5] - f[2] + 1;
  // a is the count of the direction that runs fastest when i is the inner loop and k the outer
  // one, so point (u, v) of the face lies at place (v - 1) * a + u. A face of constant i with 3
  // nodes in j and 5 in k gives a = 3, b = 5.
  if (f[0] == f[3]) {
    a = cj;
    b = ck;
  } else {
    a = ci;
    b = f[1] == f[4] ? ck : cj;
  }
}

// Room for interface n in work arrays 99 and 160.
void tables(hxint n) {
  waensuremin(wa::bbif99, w99 * n);
  waensuremin(wa::bbifint, w160 * n);
}

// Lasts from call to call and only grows, so the picture array always has room for the largest
// master saved so far.
hxint largestmaster = 0;

}  // namespace

void bbmastersave(const Nodegrid& g0, hxint pass) {
  // The preview number is set to 0 for the walks and put back at the end. A skipped interface uses
  // continue, not return, so that the restoring call is still reached.
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  auto done = std::make_unique<Handled>();
  Side side;
  while (nextside(*done, side)) {
    const hxint n = side.n;
    // The number is entered before the region is checked, so an interface refused for holes also
    // counts as defined and appears in the list.
    if (!bbdefined(n)) {
      bbsetdefined(n);
      const hxint c = ++partphase::genstate.bbcount;
      waensuremin(wa::zbuffer, c);
      wasetint(wa::zbuffer, c, n);
    }
    if (!side.fullok || !bfregionok(side.red[0], side.red[1], side.red[2], side.red[3],
                                    side.red[4], side.red[5])) {
      // Only pass 0 reports the refusal, so later passes don't repeat the message.
      if (pass == 0) inputerrtext(" error - can not define interface " + fmti(n, 6) + " with holes");
      continue;
    }
    // Only the sizes of g0 are used. The grid is taken afresh for each interface, after the work
    // arrays may have grown.
    const Nodegrid g = partgrid(g0.ni, g0.nj, g0.nk);
    const hxint* f = side.full;
    hxint a = 0, b = 0;
    counts(f, a, b);
    const hxint ab = a * b;
    std::vector<double> xs(static_cast<std::size_t>(ab)), ys(xs.size()), zs(xs.size());
    const bool centrefix = idxtab.nodestep == 2 && genstate.elemkind != 3;
    const int plane = f[0] == f[3] ? 0 : (f[1] == f[4] ? 1 : 2);
    hxint q = 0;
    for (hxint k = f[2]; k <= f[5]; ++k)
      for (hxint j = f[1]; j <= f[4]; ++j)
        for (hxint i = f[0]; i <= f[3]; ++i, ++q) {
          double p[3];
          const hxint at = g.at(i, j, k);
          for (int d = 0; d < 3; ++d) p[d] = g.get(d, at);
          // With a node step of 2, vertices have odd full indices, so the number of odd ones tells
          // the kind of node on a face: three for a vertex, two for an edge midpoint, one for a
          // face centre such as (1, 2, 4).
          const int odd = static_cast<int>((i & 1) + (j & 1) + (k & 1));
          if (centrefix && odd == 1) {
            // The serendipity position of a quadratic face centre.
            const int u = plane == 0 ? 1 : 0, v = plane == 2 ? 1 : 2;
            hxint idx[3] = {i, j, k};
            auto node = [&](int du, int dv, int d) {
              hxint c[3] = {idx[0], idx[1], idx[2]};
              c[u] += du;
              c[v] += dv;
              return g.get(d, g.at(c[0], c[1], c[2]));
            };
            // Half the sum of the four edge midpoints less a quarter of the sum of the four
            // corners; the centre's own stored position is not used. With corners at 0, 0, 2, 2
            // and midpoints at 0, 2, 1, 1 this gives 2 - 1 = 1.
            for (int d = 0; d < 3; ++d)
              p[d] = 0.5 * (node(1, 0, d) + node(-1, 0, d) + node(0, 1, d) + node(0, -1, d)) -
                     0.25 * (node(1, 1, d) + node(1, -1, d) + node(-1, 1, d) + node(-1, -1, d));
          }
          // The conversion must follow the centre calculation, which works in part coordinates,
          // and precede the matrix, which expects Cartesian ones.
          if (genstate.coordkind == 2) cyl2cartloc(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), 1);
          const double* M = side.M;
          xs[static_cast<std::size_t>(q)] = M[0] * p[0] + M[1] * p[1] + M[2] * p[2] + side.t[0];
          ys[static_cast<std::size_t>(q)] = M[3] * p[0] + M[4] * p[1] + M[5] * p[2] + side.t[1];
          zs[static_cast<std::size_t>(q)] = M[6] * p[0] + M[7] * p[1] + M[8] * p[2] + side.t[2];
        }
    if (side.normal[0] != 0.0) {
      // The moved face copy goes along its own normal as an a x b block.
      std::vector<double> x0(xs.size()), y0(xs.size()), z0(xs.size());
      faceoffset(xs.data(), ys.data(), zs.data(), x0.data(), y0.data(), z0.data(), a, b, 1, 1, 1, 1, a,
                 b, 1, side.normal);
    }
    tables(n);
    // Both are the word just before the interface's block, so word w is at base + w: interface 3
    // has bases 54 and 24.
    const hxint e99 = w99 * (n - 1), e160 = w160 * (n - 1);
    if (pass == 0) {
      // The data go at the end of the array as four blocks of ab words: x, y, z and the node
      // numbers filled in by bbmasternodes. With 100 words in use and ab = 15, x takes 101 to 115,
      // y 116 to 130, z 131 to 145 and the numbers 146 to 160. A repeated registration gets new
      // room, and its offset word then points there.
      const hxint old = walen(wa::surfaces);
      wasetlen(wa::surfaces, old + 4 * ab);
      wacommit();
      for (hxint r = 0; r < ab; ++r) {
        const auto u = static_cast<std::size_t>(r);
        wasetreal(wa::surfaces, old + 1 + r, xs[u]);
        wasetreal(wa::surfaces, old + 1 + ab + r, ys[u]);
        wasetreal(wa::surfaces, old + 1 + 2 * ab + r, zs[u]);
      }
      largestmaster = std::max(largestmaster, ab);
      waensuremin(wa::surfpiccoord, 3 * largestmaster);
      // A registration that replaces earlier master data keeps the
      // interface's shown word: every picture builds the part again, and
      // "abb" or "dabb" would otherwise last only until the next one. A new
      // interface starts hidden.
      const hxint shown = bbmasterdefined(n) ? bbrecword(n, bbrec::kind) : 0;
      const hxint words[5] = {shown, 10 * idxtab.nodestep - 9, a, b, old};
      for (int w = 0; w < 5; ++w) wasetint(wa::bbifint, e160 + 1 + w, words[w]);
    }
    // Places of the corners in order round the face: for a = 3, b = 5 they are 1, 3, 15 and 13.
    const hxint corner[4] = {1, a, ab, (b - 1) * a + 1};
    const hxint at = pass == 0 ? 2 : 16;
    for (int c = 0; c < 4; ++c) {
      const auto u = static_cast<std::size_t>(corner[c] - 1);
      wasetreal(wa::bbif99, e99 + at + 3 * c, xs[u]);
      wasetreal(wa::bbif99, e99 + at + 3 * c + 1, ys[u]);
      wasetreal(wa::bbif99, e99 + at + 3 * c + 2, zs[u]);
    }
    if (pass == 0) {
      // A positive count is what bbmasterdefined tests, so it may be set only after the shown word
      // has been chosen above.
      wasetreal(wa::bbif99, e99 + 1, static_cast<double>(ab));
      // A direction that is not open counts as 1, so a line along k with 5 nodes gives 5 and 1.
      double open[2] = {1.0, 1.0};
      int m = 0;
      for (int d = 0; d < 3 && m < 2; ++d)
        if (f[d] != f[d + 3]) open[m++] = static_cast<double>(f[d + 3] - f[d] + 1);
      wasetreal(wa::bbif99, e99 + 14, open[0]);
      wasetreal(wa::bbif99, e99 + 15, open[1]);
    }
  }
  setpreviewseq(keep);
}

void bbmasternodes(const Nodegrid& g0) {
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  auto done = std::make_unique<Handled>();
  // The reduced region of the first record of each interface gives the
  // shape; the walk's side keeps the last one.
  for (;;) {
    hxint firstred[6] = {};
    hxint n = 0;
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
      const hxint v = pb(Bbw::iface);
      if (pb(Bbw::side) == 1 && v >= 1 && v <= bbmaxinterfaces &&
          !done->test(static_cast<std::size_t>(v))) {
        n = v;
        pbregion(firstred);
        break;
      }
    }
    if (n == 0) break;
    Side side;
    // nextside applies the same tests and therefore settles on the same n. It also marks n as
    // handled, without which this loop would not end.
    if (!nextside(*done, side)) break;
    tables(n);
    const hxint e160 = w160 * (n - 1);
    wasetint(wa::bbifint, e160 + bbrec::part, parmget(parm::nparts));
    const hxint* r = firstred;
    hxint shape = 7;
    // The default is a face of constant k, with its ranges in i and j. Points get shape 1, lines
    // along i, j and k get 2 to 4, and faces of constant i and j get 5 and 6. A region with i = 2,
    // j 1 to 6, k = 4 is shape 3 with ranges 1, 6, 1, 1.
    hxint range[4] = {r[0], r[3], r[1], r[4]};
    const bool fi = r[0] == r[3], fj = r[1] == r[4], fk = r[2] == r[5];
    if (fi && fj && fk) {
      shape = 1;
      range[0] = range[1] = range[2] = range[3] = 1;
    } else if (fj && fk) {
      shape = 2;
      range[0] = r[0], range[1] = r[3], range[2] = range[3] = 1;
    } else if (fi && fk) {
      shape = 3;
      range[0] = r[1], range[1] = r[4], range[2] = range[3] = 1;
    } else if (fi && fj) {
      shape = 4;
      range[0] = r[2], range[1] = r[5], range[2] = range[3] = 1;
    } else if (fi) {
      shape = 5;
      range[0] = r[1], range[1] = r[4], range[2] = r[2], range[3] = r[5];
    } else if (fj) {
      shape = 6;
      range[0] = r[0], range[1] = r[3], range[2] = r[2], range[3] = r[5];
    }
    wasetint(wa::bbifint, e160 + 8, shape);
    for (int w = 0; w < 4; ++w) wasetint(wa::bbifint, e160 + 9 + w, range[w]);
    if (!side.fullok || !bfregionok(side.red[0], side.red[1], side.red[2], side.red[3],
                                    side.red[4], side.red[5]))
      continue;
    const hxint a = waint(wa::bbifint, e160 + 3), b = waint(wa::bbifint, e160 + 4);
    const hxint offset = waint(wa::bbifint, e160 + 5);
    const hxint* f = side.full;
    // The side must have as many nodes as the saved master, or the numbers would not line up with
    // its points. The next test keeps the writes inside the array.
    if ((f[3] - f[0] + 1) * (f[4] - f[1] + 1) * (f[5] - f[2] + 1) != a * b) continue;
    if (offset + 4 * a * b > walen(wa::surfaces)) continue;
    const Nodegrid g = partgrid(g0.ni, g0.nj, g0.nk);
    hxint q = 0;
    for (hxint k = f[2]; k <= f[5]; ++k)
      for (hxint j = f[1]; j <= f[4]; ++j)
        for (hxint i = f[0]; i <= f[3]; ++i) {
          ++q;
          const hxint w = g.code(g.at(i, j, k));
          // A code below 1 is not a node number, so the place q is stored instead;
          // bbmasternodenumbers later drops entries outside the part's node range.
          wasetint(wa::surfaces, offset + 3 * a * b + q, w < 1 ? q : w);
        }
  }
  setpreviewseq(keep);
}

void bbregister(hxint ni, hxint nj, hxint nk) {
  hxint records = 0;
  // The records are counted first so that the table grows once, and a part without interfaces
  // leaves it untouched.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) ++records;
  if (records == 0) return;
  hxint at = walen(wa::bbif106);
  waensure(wa::bbif106, at + 12 * records);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    const hxint iface = pb(Bbw::iface), side = pb(Bbw::side);
    (void)curregfull();
    // The result of curregfull is ignored, so every counted record is written. The bounds go in as
    // pairs per direction, i1 i2 j1 j2 k1 k2, unlike the record's own order.
    const hxint rec[12] = {parmget(parm::nparts),
                           ni,
                           nj,
                           nk,
                           pb(Regionw::i1),
                           pb(Regionw::i2),
                           pb(Regionw::j1),
                           pb(Regionw::j2),
                           pb(Regionw::k1),
                           pb(Regionw::k2),
                           iface,
                           side};
    for (int w = 0; w < 12; ++w) wasetint(wa::bbif106, at + 1 + w, rec[w]);
    at += 12;
  }
}

std::vector<double> bbmasterpoints(hxint n, hxint& a, hxint& b) {
  a = b = 0;
  // The counts stay 0 with every empty result, so callers can test either. The defined test comes
  // first, before the interface's words are read.
  if (!bbmasterdefined(n) || n > bbstorage.highest || bbrec::words * n > walen(wa::bbifint)) return {};
  const hxint m = bbrecword(n, bbrec::m), k = bbrecword(n, bbrec::n), h = bbrecword(n, bbrec::offset);
  if (m < 1 || k < 1 || h < 0 || h + 3 * m * k > walen(wa::surfaces)) return {};
  const hxint count = m * k;
  std::vector<double> xyz(static_cast<std::size_t>(3 * count));
  // The separate x, y and z blocks become x, y, z triples: with 15 points, the y of point 1 is
  // read from word h + 16 and goes to element 1.
  for (hxint r = 1; r <= count; ++r)
    for (hxint c = 0; c < 3; ++c) xyz[static_cast<std::size_t>(3 * (r - 1) + c)] = wareal(wa::surfaces, h + c * count + r);
  a = m;
  b = k;
  return xyz;
}

std::vector<hxint> bbmasternodenumbers(hxint n) {
  if (!bbmasterdefined(n) || n > bbstorage.highest || bbrec::words * n > walen(wa::bbifint)) return {};
  const hxint m = bbrecword(n, bbrec::m), k = bbrecword(n, bbrec::n), h = bbrecword(n, bbrec::offset);
  const hxint p = bbrecword(n, bbrec::part);
  // Four blocks must fit here, not three, because the numbers follow the coordinates. The part
  // number has to be valid before its node range is looked up.
  if (m < 1 || k < 1 || h < 0 || h + 4 * m * k > walen(wa::surfaces) || p < 1 || p > parmget(parm::nparts) ||
      p > walen(wa::parttab44) / partintwords)
    return {};
  // A position of the face that held no node keeps its place's number:
  // only the part's own nodes are its nodes.
  const hxint first = partint(p, Partint::firstnode), last = partint(p, Partint::lastnode);
  std::vector<hxint> out;
  for (hxint r = 1; r <= m * k; ++r) {
    const hxint w = waint(wa::surfaces, h + 3 * m * k + r);
    if (w >= first && w <= last) out.push_back(w);
  }
  return out;
}

bool bbmasterdefined(hxint n) {
  // The length is tested before the word is read, so a number beyond the table counts as
  // undefined.
  return n >= 1 && walen(wa::bbif99) >= w99 * n && wareal(wa::bbif99, w99 * (n - 1) + 1) > 0.0;
}

}  // namespace hx
