// What both forms of the uniform relaxation share: see unifmsetup.h.
#include "meshgen/relax/unifmsetup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "meshgen/relax/unifmcells.h"
#include "meshgen/relax/unifmgroups.h"
#include "meshgen/relax/unifmitems.h"
#include "meshgen/relax/unifmnumber.h"
#include "part/bbstore.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Readies the records of the uniform relaxation for their passes and closes them afterwards. A
// record's words become a list of boxes, which is converted to full indices and checked before any
// node is touched. unifmwork then splits work array 7 into the numbering and a free area, and
// unifmlayout takes its blocks from that area in order, stopping when one does not fit. unifmsize
// runs the same counting steps ahead of time on made-up codes, so the terms in recordwords have to
// follow what the passes take. The node codes are shared state: bbmarkfree rewrites them around a
// pass.
Bbscanhook bbscanhook = nullptr;

// The nodes of a box (full indices) at the node step from its lower bounds.
hxint boxnodes(const Regbox& r, hxint s) {
  // A direction from 1 to 5 at step 2 counts (5 - 1) / 2 + 1 = 3 nodes; reversed bounds count 0,
  // which makes the whole product 0.
  hxint n = 1;
  for (int d = 0; d < 3; ++d) n *= r[d + 3] >= r[d] ? (r[d + 3] - r[d]) / s + 1 : 0;
  return n;
}

// The words one record needs: its regions in full indices, d the extended
// directions of its first region, over a numbering of all-free nodes.
hxint recordwords(const std::vector<Regbox>& full, hxint d, hxint s, hxint ni, hxint nj,
                  hxint nk) {
  // Called with an empty span, bbpairs just returns the number of items; the second call fills the
  // table sized from it.
  const hxint nitems = bbpairs({}, d - 1);
  std::vector<std::int64_t> table(static_cast<std::size_t>(bbitem::words * nitems));
  (void)bbpairs(table, d - 1);
  // The bound of the group members: every member lies in an item's half.
  hxint halves = 0;
  const Bbitems items{table.data(), nitems};
  for (hxint q = 1; q <= nitems; ++q) {
    hxint ra[6], rb[6];
    Regbox a, b;
    for (int w = 0; w < 6; ++w) {
      ra[w] = items.get(q, bbitem::halfa + w);
      rb[w] = items.get(q, bbitem::halfb + w);
    }
    (void)regionfull(ra, a.data());
    (void)regionfull(rb, b.data());
    // Both halves are added without removing nodes they share, which can make the bound larger but
    // not smaller.
    halves += boxnodes(a, s) + boxnodes(b, s);
  }
  std::vector<std::int64_t> codes(static_cast<std::size_t>(ni * nj * nk), -1);
  std::vector<std::int64_t> numbering(codes.size(), 0);
  const Unumbers nums{numbering.data(), ni, nj, nk};
  const hxint nn = d == 3 ? unifmnumber(codes.data(), {}, full, s, nums)
                          : bndnumber(codes.data(), {}, full, s, nums);
  // Members are numbered nodes as well, so the smaller of the two counts is bound enough.
  const hxint M = std::min(nn, halves);
  std::vector<std::int64_t> off(static_cast<std::size_t>(nn + 2));
  // In order: the item table, the node or group of each number, the group starts, the members and
  // the list offsets. M / 2 + 2 starts rely on a group having at least two members: M = 10 allows
  // 5 groups and takes 7 words.
  hxint words = bbitem::words * nitems + nn + (M / 2 + 2) + M + (nn + 2);
  // A volume record adds three number sets and its cell lists, a face record one set and its quad
  // lists.
  if (d == 3) words += 3 * usetwords(nn) + cellcount(nums, s, nn, off);
  else words += usetwords(nn) + quadcount(nums, full, s, nn, off);
  return words;
}

}  // namespace

void setbbscanhook(Bbscanhook hook) { bbscanhook = hook; }
void bbscanhookmissing(Hooknames& m) { hookneed(m, "bbscanhook", bbscanhook); }

std::vector<Regbox> unifmregions(const Precrec& rec) {
  std::vector<Regbox> r;
  Regbox first;
  for (int w = 0; w < 6; ++w) first[w] = rec[Regionw::lo + w];
  r.push_back(first);
  // A negative position means no joined list; the length test keeps the count word from being read
  // past the end of the array.
  const hxint at = rec[Relaxw::joined];
  if (at < 0 || boxlistcount(at) > walen(wa::multiregion)) return r;
  const hxint n = waint(wa::multiregion, boxlistcount(at));
  // Box 0 is passed over because the record's own region already stands first. A count of 3
  // therefore adds boxes 1 and 2. The + 5 is the last of a box's six words, so a list cut short by
  // the array's end stops at its last whole box.
  for (hxint b = 1; b < n && boxlistbox(at, b) + 5 <= walen(wa::multiregion); ++b) {
    Regbox x;
    for (int w = 0; w < 6; ++w) x[w] = waint(wa::multiregion, boxlistbox(at, b) + w);
    r.push_back(x);
  }
  return r;
}

// Bounds (1, 1, 3) to (5, 4, 3) give 2, a face region; a direction with equal or reversed bounds
// does not count.
hxint regionextent(const Regbox& r) {
  hxint n = 0;
  for (int d = 0; d < 3; ++d)
    if (r[d + 3] > r[d]) ++n;
  return n;
}

bool unifmcheck(const std::vector<Regbox>& reduced, hxint dim, std::vector<Regbox>& full) {
  full.assign(reduced.size(), Regbox{});
  for (std::size_t r = 0; r < reduced.size(); ++r) {
    const Regbox& red = reduced[r];
    Regbox& f = full[r];
    (void)regionfull(red.data(), f.data());
    // The extent is tested in full indices and the deletion in reduced ones. The first region that
    // fails ends the check, leaving the later entries of full at zero.
    if (regdimcheck(f[0], f[1], f[2], f[3], f[4], f[5], dim) != 0) return false;
    if (!bfregionok(red[0], red[1], red[2], red[3], red[4], red[5])) {
      putmsgtext(" warning - unifm smoothing on deleted regions");
      return false;
    }
  }
  return true;
}

void unifmcopy(const Nodegrid& g, const Realout second[3], const std::vector<Regbox>& full,
               hxint s, bool back) {
  for (const Regbox& r : full)
    for (hxint k = r[2]; k <= r[5]; k += s)
      for (hxint j = r[1]; j <= r[4]; j += s)
        for (hxint i = r[0]; i <= r[3]; i += s) {
          // One position serves both buffers, which are indexed alike; a node shared by two
          // regions is simply copied twice with the same value.
          const hxint p = g.at(i, j, k);
          for (int c = 0; c < 3; ++c) {
            if (back) g.set(c, p, second[c](p));
            else second[c].set(p, g.get(c, p));
          }
        }
}

bool unifmlayout(const Nodegrid& g, hxint s, hxint coordkind, Uwork& work,
                 const std::vector<Regbox>& full, hxint dim, Ushared& out) {
  Uarea& a = work.area;
  const hxint nitems = bbpairs({}, dim - 1);
  const std::span<std::int64_t> table = a.take(bbitem::words * nitems);
  // Each block is tested for room before anything is written into it.
  if (a.full()) return false;
  (void)bbpairs(table, dim - 1);
  const Bbitems items{table.data(), nitems};
  // The items are oriented first, since the glued list made from them next is what the numbering
  // joins nodes by.
  bborient(coordkind, g, items);
  const std::vector<Bbfull> glued = bbfullitems(items);
  out.n = dim == 3 ? unifmnumber(g.words, glued, full, s, work.nums)
                   : bndnumber(g.words, glued, full, s, work.nums);
  out.D = a.take(out.n);
  if (a.full()) return false;
  hxint gplus2 = 0;
  // Fills D and returns the two sizes that G and the members need, so those blocks can be taken
  // only now; grouplists fills them afterwards.
  const hxint M = nodegroups(g.words, work.nums, s, out.n, out.D, gplus2);
  out.G = a.take(gplus2);
  out.members = a.take(M);
  if (a.full()) return false;
  grouplists(g.words, work.nums, s, out.n, out.D, out.members, out.G);
  return true;
}

double unifmchange(const Nodegrid& g, const Realout second[3], const std::vector<Regbox>& full,
                   hxint s) {
  double mx = 0.0;
  const Realarr a[3] = {g.c[0], g.c[1], g.c[2]};
  const Realarr b[3] = {second[0], second[1], second[2]};
  // mx is carried through all regions as a squared distance, so the root is taken once at the end:
  // a largest move of 0.003 arrives as 0.000009.
  for (const Regbox& r : full) relaxchange(g, r.data(), s, a, b, mx);
  return mx > 0.0 ? std::sqrt(mx) : mx;
}

void bbmarkfree(hxint mode, const Nodegrid& g, const std::vector<Regbox>& regions, hxint s) {
  const hxint code = mode == 1 ? -4 : -5;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    // pb reads the item the walk has just loaded; items with a transformation or with a partner
    // outside this part keep their codes.
    if (bbisidentity() != 0 || bbpartnerid(pb(Bbw::iface), pb(Bbpairw::masterseq)) != 0) continue;
    hxint red[6], f[6];
    pbregion(red);
    (void)regionfull(red, f);
    for (const Regbox& r : regions) {
      hxint lo[3], hi[3];
      bool empty = false;
      for (int d = 0; d < 3; ++d) {
        // The interface box is clipped to the region: 3 to 9 against 1 to 5 leaves 3 to 5. One
        // direction without overlap drops the pair.
        lo[d] = std::max(f[d], r[d]);
        hi[d] = std::min(f[d + 3], r[d + 3]);
        if (lo[d] > hi[d]) empty = true;
      }
      if (empty) continue;
      for (hxint k = lo[2]; k <= hi[2]; k += s)
        for (hxint j = lo[1]; j <= hi[1]; j += s)
          for (hxint i = lo[0]; i <= hi[0]; i += s) g.setcode(g.at(i, j, k), code);
    }
  }
  // The scan follows the marking in both modes, so its codes are laid over the ones just set.
  if (bbscanhook != nullptr) bbscanhook(g, -12, 1);
}

Uwork unifmwork(hxint ni, hxint nj, hxint nk) {
  Uwork u;
  // With 100 merged nodes and a part of 10 x 10 x 1, words 0 to 499 are left alone, 500 to 599
  // hold the numbering and the area starts at 600. An array ending exactly there is still ok, with
  // an empty area.
  const hxint off = 5 * mesh.nnode;
  const hxint n = ni * nj * nk;
  const hxint len = walen(wa::work7);
  if (n < 1 || len < off + n) return u;
  std::int64_t* base = wordptr(wabase(wa::work7)) + off;
  u.nums = Unumbers{base, ni, nj, nk};
  u.area = Uarea(base + n, len - off - n);
  u.ok = true;
  return u;
}

bool unifmrecord(hxint dim, Urecord& r) {
  if (pb(Relaxw::subtype) != relaxsub::unifm) return false;
  // The words are saved before the checks, which may load other records into the buffer; restore
  // puts them back whether the check passes or not.
  r.words = Precrec();
  r.reduced = unifmregions(r.words);
  // This test sorts the records between the two forms: a face record is passed over by the volume
  // form and the other way round.
  if (regionextent(r.reduced[0]) != dim) return false;
  r.iterations = r.words[Relaxw::sweeps];
  r.tol = r.words[Relaxw::tol];
  r.weight = r.words[Relaxw::weight];
  const bool ok = unifmcheck(r.reduced, dim, r.full);
  r.words.restore();
  return ok;
}

void unifmfinish(const Nodegrid& g, const std::vector<Regbox>& full, hxint s) {
  bbmarkfree(0, g, full, s);
  if (s == 2)
    for (const Regbox& r : full) midmarkclear(g, r.data());
}

void unifmnoroom() {
  putmsgtext(" warning - no room for the uniform relaxation of a record: it is passed over");
}

hxint unifmsize() {
  const hxint s = idxtab.nodestep;
  const hxint ni = lastfulli(), nj = lastfullj(), nk = lastfullk();
  if (ni < 1 || nj < 1 || nk < 1) return 0;
  hxint estimate = 0;
  // Records reuse the same area one after another, so the largest need counts and not the sum: 900
  // and 1400 words ask for 1400.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::unifm) continue;
    const Precrec rec;
    const std::vector<Regbox> red = unifmregions(rec);
    const hxint d = regionextent(red[0]);
    if (d != 2 && d != 3) continue;
    std::vector<Regbox> full(red.size());
    for (std::size_t r = 0; r < red.size(); ++r) (void)regionfull(red[r].data(), full[r].data());
    estimate = std::max(estimate, recordwords(full, d, s, ni, nj, nk));
    // The buffer is put back before the walk steps on to the next record.
    rec.restore();
  }
  return estimate;
}

}  // namespace hx
