// Display face records of the merged mesh: see facerecs.h.
#include "part/facerecs.h"

#include <algorithm>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace hx {

namespace {

constexpr hxint nonode = 1000000000000000;  // a position of the full index space without a node
constexpr std::uint64_t mask28 = (std::uint64_t{1} << 28) - 1;

// Corners (positions 1-4) of the faces of an 8-node brick, and the face
// across each face edge B (from position B to B + 1).
const auto& brickface = brickfacecorners;
constexpr int neighbour[6][4] = {{6, 3, 5, 4}, {6, 4, 5, 3}, {6, 2, 5, 1},
                                 {6, 1, 5, 2}, {4, 1, 3, 2}, {3, 1, 4, 2}};

bool faceflag(hxint flags, int j) { return brickfaceflag(flags, j) != 0; }

// The gathering's current element.
struct Facegather {
  hxint nodes[4] = {};
  hxint part = 0;
  hxint mat = 0;
  hxint elem = 0;
};
// Shared by the gathering loops and facerecput: the nodes, part, material and element must be
// staged here before a record is appended.
Facegather facegather;

// Appends one linear record at position count + 1 with the staged nodes.
void facerecput(hxint& count, std::int64_t* recs, hxint code, const hxint e[4]) {
  // A linear record has six words: four nodes, the packed word and the element number. The caller
  // must have room for it, as no bound is checked.
  std::int64_t* r = recs + 6 * count;
  for (int b = 0; b < 4; ++b) r[b] = facegather.nodes[b];
  // From the low end the word holds 28 bits of material, 28 bits of part, 3 bits of code and, from
  // bit 59, one flag for each of the four edges.
  std::uint64_t w = (static_cast<std::uint64_t>(facegather.mat) & mask28) |
                    ((static_cast<std::uint64_t>(facegather.part) & mask28) << 28) |
                    ((static_cast<std::uint64_t>(code) & 7u) << 56);
  for (int b = 0; b < 4; ++b) w |= (static_cast<std::uint64_t>(e[b]) & 1u) << (59 + b);
  r[4] = static_cast<std::int64_t>(w);
  r[5] = facegather.elem;
  ++count;
}

hxint linmaterial(const std::int64_t* r) { return static_cast<hxint>(static_cast<std::uint64_t>(r[4]) & mask28); }
hxint linpart(const std::int64_t* r) { return static_cast<hxint>((static_cast<std::uint64_t>(r[4]) >> 28) & mask28); }

// The first and last corner that is neither the smallest nor the largest node.
void middles(const std::int64_t* r, hxint& first, hxint& last) {
  // Corners 4, 9, 7, 12 give 9 and 7. The triangle 4, 7, 9, 9 gives 7 twice, and a record with
  // just two different nodes gives 0 and 0.
  const hxint mn = std::min({r[0], r[1], r[2], r[3]}), mx = std::max({r[0], r[1], r[2], r[3]});
  first = last = 0;
  for (int b = 0; b < 4; ++b)
    if (r[b] != mn && r[b] != mx) {
      if (first == 0) first = r[b];
      last = r[b];
    }
}

bool facesmatch(const std::int64_t* a, const std::int64_t* h) {
  // The smallest node is not compared because facepairdrop passes records of one bucket, which
  // already share it.
  if (std::max({a[0], a[1], a[2], a[3]}) != std::max({h[0], h[1], h[2], h[3]})) return false;
  if (linmaterial(a) != linmaterial(h) || linpart(a) != linpart(h)) return false;
  hxint fa, la, fh, lh;
  middles(a, fa, la);
  middles(h, fh, lh);
  // Two bricks may run round their common face in opposite senses, so the middle corners are
  // accepted in either order: 4, 9, 7, 12 matches 4, 12, 7, 9.
  return (fa == fh && la == lh) || (fa == lh && la == fh);
}

// Bucket order of records first..last (1-based) by their key: counts gets
// N + 2 words; order receives the record numbers bucket by bucket; records
// whose key lies outside 1..N are left out. bucket(k) is then the range
// [counts[k-1], counts[k]) of positions in order (positions from 1).
template <class Key>
void bucketorder(hxint first, hxint last, hxint N, std::int64_t* counts, std::int64_t* order, Key key) {
  for (hxint s = 0; s < N + 2; ++s) counts[s] = 0;
  for (hxint r = first; r <= last; ++r) {
    const hxint k = key(r);
    // Counting one place ahead makes counts[k] the start of bucket k after the running sum.
    if (k >= 1 && k <= N) counts[k + 1] += 1;
  }
  counts[0] = 1;
  counts[1] = 1;
  for (hxint s = 2; s <= N + 1; ++s) counts[s] += counts[s - 1];
  for (hxint r = first; r <= last; ++r) {
    const hxint k = key(r);
    if (k < 1 || k > N) continue;
    // Filling moves counts[k] from the start of its bucket to the start of the next. Keys 2, 1, 2
    // with N = 2 give the order 2, 1, 3 and the counts 1, 2, 4, 4, so bucket 2 is positions 2 and
    // 3. Records of equal key stay in ascending order.
    order[counts[k] - 1] = r;
    counts[k] += 1;
  }
}

// The duplicate removal of the linear brick faces b0 + 1 .. nbf.
void facepairdrop(std::int64_t* counts, std::int64_t* order, std::int64_t* recs, hxint N, hxint b0, hxint nbf) {
  auto rec = [&](hxint r) { return recs + 6 * (r - 1); };
  bucketorder(b0 + 1, nbf, N, counts, order, [&](hxint r) {
    const std::int64_t* q = rec(r);
    // The smallest corner is the key, so both copies of a shared face land in one bucket. A record
    // with a corner of 0 or less falls outside 1..N and is never paired.
    return std::min({q[0], q[1], q[2], q[3]});
  });
  for (hxint k = 1; k <= N; ++k) {
    const hxint from = counts[k - 1], to = counts[k];
    if (to - from < 2) continue;
    for (hxint i = from; i < to; ++i) {
      std::int64_t* a = rec(order[i - 1]);
      if (a[0] <= 0 || a[1] <= 0 || a[2] <= 0 || a[3] <= 0) continue;
      for (hxint j = i + 1; j < to; ++j) {
        std::int64_t* h = rec(order[j - 1]);
        if (h[0] <= 0) continue;  // already paired: a face pairs with one other at most
        if (!facesmatch(a, h)) continue;
        // A zero first node marks both copies for the compaction in elemfacelist1. Of three equal
        // faces, the first two cancel and the third stays.
        a[0] = 0;
        h[0] = 0;
        break;
      }
    }
  }
}

// Face rows of the 20-node brick: nine record words per face, for each
// orientation e; entries 1, 3, 5, 7 are the corners.
constexpr int br20row[2][6][9] = {
    {{2, 10, 3, 19, 7, 14, 6, 18, 24},
     {4, 12, 1, 17, 5, 16, 8, 20, 23},
     {3, 11, 4, 20, 8, 15, 7, 19, 26},
     {1, 9, 2, 18, 6, 13, 5, 17, 25},
     {5, 13, 6, 14, 7, 15, 8, 16, 28},
     {4, 11, 3, 10, 2, 9, 1, 12, 27}},
    {{6, 14, 7, 19, 3, 10, 2, 18, 24},
     {8, 16, 5, 17, 1, 12, 4, 20, 23},
     {7, 15, 8, 20, 4, 11, 3, 19, 26},
     {5, 13, 6, 18, 2, 9, 1, 17, 25},
     {8, 15, 7, 14, 6, 13, 5, 16, 28},
     {1, 9, 2, 10, 3, 11, 4, 12, 27}}};

// Word 10 of a quadratic record: the material in bits 0-11 and the part in
// bits 12-26; bits 27-30 are flag bits that these records leave 0.
std::int64_t quadword(hxint mat, hxint part) {
  // The masks keep materials up to 4095 and parts up to 32767; quadfacekey unpacks the same
  // fields. Material 5 of part 3 becomes 5 + 3 * 4096 = 12293.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(mat) & 0xfffu) |
                                   ((static_cast<std::uint64_t>(part) & 0x7fffu) << 12));
}

}  // namespace

void elemfacelist1(Realarr x, Realarr y, Realarr z, std::int64_t* counts, std::int64_t* order,
                   std::int64_t* recs, hxint& nrec, hxint& nbf, hxint& ncbb, const std::int64_t* pt,
                   hxint P) {
  // The list grows from call to call: brick faces up to nbf, shell faces up to ncbb, then beams up
  // to nrec. Parts up to sp already have their brick and shell faces in it, so those steps start
  // at part sp + 1.
  const hxint sp = parmget(parm::facelistparts);
  const hxint N = part::mesh.nnode;
  // Element numbers continue from the bricks of the earlier parts, so c starts one below the first
  // brick of the first new part.
  hxint c = sp == 0 ? 0 : partint(pt, sp + 1, Partint::firstbrick8) - 1;
  const hxint b0 = nbf;
  const hxint oldnrec = nrec, oldncbb = ncbb;
  // Room for the new brick faces: the records behind them move up.
  const hxint F = sp + 1 <= P ? partint(pt, P, Partint::lastlinface) -
                                    partint(pt, sp + 1, Partint::firstlinface) + 1
                              : 0;
  // Records need moving only when shell faces lie behind the brick faces; beams alone may be
  // overwritten, since they are gathered again below.
  const bool moved = nbf < ncbb && F > 0;
  if (moved) shiftwords(recs + 6 * nbf, 6 * F, 6 * (nrec - nbf));

  for (hxint p = sp + 1; p <= P; ++p)
    for (hxint b = partint(pt, p, Partint::firstbrick8); b <= partint(pt, p, Partint::lastbrick8);
         ++b) {
      hxint rec[10] = {};
      scrbr8getn(b, rec);
      if (rec[Br8w::mat] <= 0) continue;
      // The brick takes its number before its flags are tested, so one without a flagged face
      // still uses up a number.
      ++c;
      hxint flags = rec[Br8w::flags];
      if (flags == 0) continue;
      double measure = 0.0;
      hxint net = 0;
      hexmeasures.hex8(2, x, y, z, rec, measure, net, 1);
      // The volume measure times the net count of Gauss points with a
      // non-negative Jacobian is negative for a brick turned inside out.
      if (measure * static_cast<double>(net) < 0) {
        // Exchanging corners 1-4 with 5-8 turns the brick the right way out. Faces 5 and 6 thereby
        // change places, so their flags must too.
        for (int k = 0; k < 4; ++k) std::swap(rec[k], rec[k + 4]);
        const bool f5 = faceflag(flags, 5), f6 = faceflag(flags, 6);
        // 48 clears the bits of faces 5 and 6 together. Flags 19 (1 + 2 + 16) become 35 (1 + 2 +
        // 32).
        flags &= ~hxint{48};
        flags |= (f5 ? 32 : 0) | (f6 ? 16 : 0);
      }
      facegather.part = p;
      facegather.mat = rec[Br8w::mat];
      facegather.elem = c;
      for (int j = 1; j <= 6; ++j) {
        if (!faceflag(flags, j)) continue;
        hxint corner[4];
        for (int q = 0; q < 4; ++q) corner[q] = rec[brickface[j - 1][q] - 1];
        std::vector<hxint> distinct(corner, corner + 4);
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        // A face with two or fewer different nodes has no area and is left out; one collapsed to a
        // triangle stays.
        if (distinct.size() <= 2) continue;
        const hxint m = distinct.front();
        int s = 1;
        for (int q = 1; q <= 4; ++q)
          if (corner[q - 1] == m) s = q;
        hxint e[4];
        for (int B = 1; B <= 4; ++B) {
          // The corners are rotated, keeping their sense, so that the record starts at position s.
          // Corners 8, 6, 5, 7 have s = 3 and are stored as 5, 7, 8, 6.
          const int at = (s + B - 2) % 4 + 1;
          facegather.nodes[B - 1] = corner[at - 1];
          // The edge flag is looked up at the unrotated position at, so it stays with the edge
          // that starts at this corner.
          e[B - 1] = faceflag(flags, neighbour[j - 1][at - 1]) ? 1 : 0;
        }
        // The code runs from 1 to 6: the pair of opposite faces gives 0, 2 or 4, and an odd or
        // even s adds 1 or 2. Face 4 with s = 2 gives 2 + 2 = 4.
        const hxint code = 2 * ((j - 1) / 2) + (s % 2 == 1 ? 1 : 2);
        facerecput(nbf, recs, code, e);
      }
    }

  if (nbf > b0) {
    // Comparing the new faces among themselves is enough, because a match needs the same part and
    // the earlier faces belong to earlier parts.
    facepairdrop(counts, order, recs, N, b0, nbf);
    hxint keep = b0;
    for (hxint r = b0 + 1; r <= nbf; ++r) {
      // The survivors close up in their old order over the records that facepairdrop zeroed.
      if (recs[6 * (r - 1)] == 0) continue;
      ++keep;
      if (keep != r)
        for (int w = 0; w < 6; ++w) recs[6 * (keep - 1) + w] = recs[6 * (r - 1) + w];
    }
    nbf = keep;
  }
  // The room was opened for F faces; whatever is left after the removal is closed again, so the
  // old shell faces follow directly behind the brick faces.
  if (moved && nbf - b0 < F)
    shiftwordsdown(recs + 6 * nbf, 6 * (F - (nbf - b0)), 6 * (oldnrec - b0));
  // The old beams are cut off here: new shell faces take their place, and the beams of all the
  // parts are written again after them.
  nrec = nbf - b0 + oldncbb;

  if (sp + 1 <= P &&
      partint(pt, P, Partint::lastshell4) - partint(pt, sp + 1, Partint::firstshell4) >= 0) {
    c = partint(pt, sp + 1, Partint::firstshell4) - 1;
    static constexpr int shellrow[3][4] = {{6, 3, 5, 4}, {6, 1, 5, 2}, {4, 1, 3, 2}};
    for (hxint p = sp + 1; p <= P; ++p)
      for (hxint f = partint(pt, p, Partint::firstface4); f <= partint(pt, p, Partint::lastface4);
           ++f) {
        hxint rec[17] = {};
        scrfc4getn(f, rec);
        if (rec[Fc4w::mat] <= 0) continue;
        ++c;
        hxint field[7];
        // kind packs six fields of two bits, one for each side: 32 has field 3 = (32 >> 4) & 3 =
        // 2, which selects row 1 and code 3.
        for (int j = 1; j <= 6; ++j) field[j] = (rec[Fc4w::kind] >> (2 * j - 2)) & 3;
        int row = 2, code = 5;
        if (field[1] == 2) {
          row = 0, code = 1;
          field[1] = field[2] = 0;
        } else if (field[3] == 2) {
          row = 1, code = 3;
          field[3] = field[4] = 0;
        } else {
          field[5] = field[6] = 0;
        }
        // An edge flag is one bit: the low bit of the neighbour's field.
        hxint e[4];
        for (int B = 0; B < 4; ++B) e[B] = field[shellrow[row][B]] & 1;
        for (int B = 0; B < 4; ++B) facegather.nodes[B] = rec[B];
        facegather.part = p;
        facegather.mat = rec[Fc4w::mat];
        facegather.elem = c;
        facerecput(nrec, recs, code, e);
      }
  }
  // This end must be set before the beams go in, because the next call cuts its list back to it.
  ncbb = nrec;

  if (part::mesh.nbeam2 > 0) {
    // The beam file is read in sequence from its start, and the loop below goes through the ranges
    // from part 1, not from sp + 1.
    scrbm2rew();
    c = 0;
    const hxint none[4] = {0, 0, 0, 0};
    for (hxint p = 1; p <= P; ++p)
      for (hxint b = partint(pt, p, Partint::firstbeam2); b <= partint(pt, p, Partint::lastbeam2);
           ++b) {
        hxint rec[27] = {}, grp[3] = {};
        do {
          scrbm2get(rec, grp);
        } while (rec[Bm2w::mat] <= 0 && scrstate.bm2.cursor < scrstate.bm2.count);
        if (rec[Bm2w::nodes] <= 0) continue;
        ++c;
        // A beam is stored as a face folded onto a line: nodes a and b become a, b, b, a, with
        // code 0 and no edge flags.
        facegather.nodes[0] = rec[Bm2w::nodes];
        facegather.nodes[1] = rec[Bm2w::nodes + 1];
        facegather.nodes[2] = rec[Bm2w::nodes + 1];
        facegather.nodes[3] = rec[Bm2w::nodes];
        facegather.part = p;
        facegather.mat = rec[Bm2w::mat];
        facegather.elem = c;
        facerecput(nrec, recs, 0, none);
      }
  }
  parmset(parm::facelistcount, nbf);
  // The next call starts at part P + 1, so this is set once the records of all parts up to P are
  // in place.
  parmset(parm::facelistparts, P);
}

void quadfacekey(const std::int64_t* rec, hxint key[6]) {
  // The corners stand in every other word; the mid-side nodes between them take no part in the
  // key.
  const hxint c[4] = {rec[0], rec[2], rec[4], rec[6]};
  int rep = -1;
  // Two successive equal corners, the last and first included, mark a face collapsed to a
  // triangle.
  for (int q = 0; q < 4 && rep < 0; ++q)
    if (c[q] == c[(q + 1) % 4]) rep = q;
  if (rep >= 0) {
    const hxint r = c[rep];
    hxint others[2];
    int n = 0;
    for (int q = 0; q < 4; ++q)
      if (q != rep && q != (rep + 1) % 4 && n < 2) others[n++] = c[q];
    const hxint u = std::min(others[0], others[1]), v = std::max(others[0], others[1]);
    // The key starts with the repeated corner, not the smallest: corners 7, 7, 3, 5 give 7, 3, 5,
    // 7, whichever way round they are listed.
    key[0] = r, key[1] = u, key[2] = v, key[3] = r;
  } else {
    int i = 0;
    for (int q = 1; q < 4; ++q)
      if (c[q] < c[i]) i = q;
    // Sorting the two corners next to the smallest makes the key independent of start and sense:
    // 5, 9, 2, 7 and its reverse 7, 2, 9, 5 both give 2, 7, 5, 9.
    const hxint a = c[(i + 3) % 4], b = c[(i + 1) % 4];
    key[0] = c[i];
    key[1] = std::min(a, b);
    key[2] = c[(i + 2) % 4];
    key[3] = std::max(a, b);
  }
  const auto w = static_cast<std::uint64_t>(rec[9]);
  // Material and part belong to the key, so a face between two parts or two materials is kept on
  // both sides.
  key[4] = static_cast<hxint>(w & 0xfffu);
  key[5] = static_cast<hxint>((w >> 12) & 0x7fffu);
}

hxint br20orient(const std::int64_t* rec, Realarr x, Realarr y, Realarr z) {
  auto P = [&](int w, int k) {
    const hxint n = rec[w - 1];
    return k == 0 ? x(n) : k == 1 ? y(n) : z(n);
  };
  double i[3] = {}, j[3] = {}, k[3] = {};
  for (int c = 0; c < 3; ++c) {
    // Each vector is the sum of the four mid-edge nodes of one face less that of the opposite
    // face, which gives the brick's mean direction.
    i[c] = P(10, c) + P(19, c) + P(14, c) + P(18, c) - P(12, c) - P(20, c) - P(16, c) - P(17, c);
    j[c] = P(11, c) + P(20, c) + P(15, c) + P(19, c) - P(9, c) - P(18, c) - P(13, c) - P(17, c);
    k[c] = P(13, c) + P(14, c) + P(15, c) + P(16, c) - P(9, c) - P(10, c) - P(11, c) - P(12, c);
  }
  const double cx = i[1] * j[2] - i[2] * j[1], cy = i[2] * j[0] - i[0] * j[2],
               cz = i[0] * j[1] - i[1] * j[0];
  // The sign of the triple product tells the handedness: negative selects the second table of
  // br20row, zero or positive the first.
  return k[0] * cx + k[1] * cy + k[2] * cz < 0 ? 2 : 1;
}

void elemfacelist2(Realarr x, Realarr y, Realarr z, std::int64_t* recs, hxint room, std::int64_t* counts,
                   std::int64_t* order, hxint& qbf, hxint& qsh, hxint& qrec, const std::int64_t* pt,
                   hxint P) {
  // Unlike elemfacelist1, this list is rebuilt in full at each call, in the order brick faces,
  // shells, beams; the three counts are the running ends of these groups.
  qbf = qsh = qrec = 0;
  const hxint N = part::mesh.nnode;
  hxint n = 0;
  auto rec = [&](hxint r) {
    // The bound is checked before the address is formed, since the caller fixed the room in
    // advance. Records here have 11 words.
    if (r > room) wacheckfail("display record past its array (record, room)", r, room);
    return recs + 11 * (r - 1);
  };
  if (part::mesh.nbrick20 >= 1) {
    scrbr20rew();
    hxint c = 0;
    for (hxint p = 1; p <= P; ++p)
      for (hxint b = partint(pt, p, Partint::firstbrick20);
           b <= partint(pt, p, Partint::lastbrick20); ++b) {
        hxint br[29] = {};
        do {
          scrbr20get(br);
        } while (br[Br20w::mat] < 1 && scrstate.br20.cursor < scrstate.br20.count);
        ++c;
        const hxint e = br20orient(br, x, y, z);
        for (int f = 1; f <= 6; ++f) {
          if (!faceflag(br[Br20w::flags], f)) continue;
          // The row for e = 2 runs round the same face in reverse: face 1 has corners 2, 3, 7, 6
          // for e = 1 and 6, 7, 3, 2 for e = 2.
          const int* row = br20row[e - 1][f - 1];
          const hxint c1 = br[row[0] - 1], c2 = br[row[2] - 1], c3 = br[row[4] - 1],
                      c4 = br[row[6] - 1];
          // Faces without area are dropped: equal opposite corners, or two sides shrunk to points,
          // as in 3, 3, 8, 8. A single repeated corner leaves a triangle, which stays.
          if (c1 == c3 || c2 == c4 || (c1 == c2 && c3 == c4) || (c1 == c4 && c2 == c3)) continue;
          std::int64_t* r = rec(++n);
          for (int w = 0; w < 9; ++w) r[w] = br[row[w] - 1];
          r[9] = quadword(br[Br20w::mat], p);
          r[10] = c;
        }
      }
    // Faces shared by two bricks of one part and material disappear.
    auto key1 = [&](hxint r) {
      hxint key[6];
      quadfacekey(rec(r), key);
      return key[0];
    };
    // This must come before the shells and beams are appended, so that they cannot be paired away.
    bucketorder(1, n, N, counts, order, key1);
    for (hxint k = 1; k <= N; ++k) {
      const hxint from = counts[k - 1], to = counts[k];
      for (hxint i = from + 1; i < to; ++i) {
        std::int64_t* a = rec(order[i - 1]);
        if (a[0] <= 0) continue;
        hxint ka[6];
        quadfacekey(a, ka);
        // Each face looks back for an earlier one of its bucket that is still unpaired, so a face
        // cancels with one other at most.
        for (hxint j = from; j < i; ++j) {
          std::int64_t* h = rec(order[j - 1]);
          if (h[0] <= 0) continue;
          hxint kh[6];
          quadfacekey(h, kh);
          if (!std::equal(ka, ka + 6, kh)) continue;
          a[0] = 0;
          h[0] = 0;
          break;
        }
      }
    }
    hxint keep = 0;
    for (hxint r = 1; r <= n; ++r) {
      if (rec(r)[0] <= 0) continue;
      ++keep;
      if (keep != r)
        for (int w = 0; w < 11; ++w) rec(keep)[w] = rec(r)[w];
    }
    n = keep;
  }
  qbf = n;
  if (part::mesh.nshell8 > 0) {
    scrfc8rew();
    hxint c = 0;
    for (hxint p = 1; p <= P; ++p)
      while (c < partint(pt, p, Partint::lastshell8)) {
        ++c;
        hxint sh[26] = {};
        do {
          scrfc8get(sh);
        } while ((sh[Fc8w::kind] != 0 || sh[Fc8w::mat] <= 0) &&
                 scrstate.fc8.cursor < scrstate.fc8.count);
        std::int64_t* r = rec(++n);
        // The record stores the four corners first and then the mid-side nodes; this order
        // interleaves them as the display record needs, corner, mid-side, corner.
        const int nodes[8] = {1, 5, 2, 6, 3, 7, 4, 8};
        for (int w = 0; w < 8; ++w) r[w] = sh[nodes[w] - 1];
        r[8] = sh[8];
        r[9] = quadword(sh[Fc8w::mat], p);
        r[10] = c;
      }
  }
  qsh = n;
  if (part::mesh.nbeam3 >= 1) {
    scrbm3rew();
    hxint c = 0;
    for (hxint p = 1; p <= P; ++p)
      for (hxint b = partint(pt, p, Partint::firstbeam3); b <= partint(pt, p, Partint::lastbeam3);
           ++b) {
        hxint bm[28] = {}, grp[3] = {};
        do {
          scrbm3get(bm, grp);
        } while (bm[Bm3w::mat] < 1 && scrstate.bm3.cursor < scrstate.bm3.count);
        if (bm[Bm3w::nodes] <= 0) continue;
        ++c;
        std::int64_t* r = rec(++n);
        const hxint a = bm[Bm3w::nodes], mid = bm[Bm3w::nodes + 1], e = bm[Bm3w::nodes + 2];
        // The beam is folded into a face that runs from a to e and back twice, with its middle
        // node at every mid-side place and 0 in the ninth.
        const hxint w[9] = {a, mid, e, mid, a, mid, e, mid, 0};
        for (int q = 0; q < 9; ++q) r[q] = w[q];
        r[9] = quadword(bm[Bm3w::mat], p);
        r[10] = c;
      }
  }
  qrec = n;
}

void partnodelistroom() {
  const hxint before = walen(wa::redidxnodes) >= 1 ? waint(wa::redidxnodes, 1) : 0;
  // Word 1 holds the count and each entry takes five words. Room is made for every reduced node of
  // the part, so this must run before partnodelist, which does not enlarge the array.
  waensuremin(wa::redidxnodes, 5 * (before + part::idxtab.nred[0] * part::idxtab.nred[1] * part::idxtab.nred[2]) + 5);
}

void partnodelist(const std::int64_t* nodes, hxint ni, hxint nj, hxint part) {
  hxint count = waint(wa::redidxnodes, 1);
  for (hxint i = 1; i <= part::idxtab.nred[0]; ++i)
    for (hxint j = 1; j <= part::idxtab.nred[1]; ++j)
      for (hxint k = 1; k <= part::idxtab.nred[2]; ++k) {
        const hxint I = part::idxtab.red[0][i - 1], J = part::idxtab.red[1][j - 1], K = part::idxtab.red[2][k - 1];
        // A reduced index of 0 stands for no plane, and a negative one counts by its absolute
        // value.
        if (I == 0 || J == 0 || K == 0) continue;
        const hxint ai = I < 0 ? -I : I, aj = J < 0 ? -J : J, ak = K < 0 ? -K : K;
        const hxint node = nodes[(ai - 1) + ni * (aj - 1) + ni * nj * (ak - 1)];
        // Places without a node are left out, so the list can be shorter than the room made for
        // it.
        if (node <= 0 || node == nonode) continue;
        ++count;
        // Entries start behind the count word: the first takes words 2 to 6, the second words 7 to
        // 11.
        const hxint at = 5 * count - 3;
        const hxint entry[5] = {part, i, j, k, node};
        for (int w = 0; w < 5; ++w) wasetint(wa::redidxnodes, at + w, entry[w]);
      }
  // The new count is stored after the entries, so the next part appends behind them.
  wasetint(wa::redidxnodes, 1, count);
}

void facerecsreset() {
  facegather = Facegather{};
}

}  // namespace hx
