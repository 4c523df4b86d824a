// The numbering of the COSIM files: see cosimmesh.h.
#include "output/cosim/cosimmesh.h"

#include <algorithm>
#include <cstdlib>

#include "core/scratchrec.h"
#include "output/degen.h"
#include "output/matslots.h"
#include "output/outslots.h"

namespace hx {

namespace {

// The distinct values of the non-zero entries of c[0..n-1] in order of
// first appearance: their count.
int distinct(const hxint* c, int n, hxint* out) {
  int k = 0;
  // Zeros are neither counted nor stored, so out needs room for at most n values: (5, 0, 5, 7)
  // gives 2 with out = 5, 7.
  for (int q = 0; q < n; ++q)
    if (c[q] != 0 && std::find(out, out + k, c[q]) == out + k) out[k++] = c[q];
  return k;
}

// The record's written order of a 20-node brick (words from 1), three a
// line.
constexpr int hexa27order[27] = {2,  10, 3,  9,  27, 11, 1, 12, 4,  18, 24, 19, 25, 29,
                                 26, 17, 23, 20, 6,  14, 7, 13, 28, 15, 5,  16, 8};
// The 27 node words of a 20-node brick record (from 0).
constexpr int word27[27] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                            14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28};

}  // namespace

// The decision rests on the corner numbers alone, after merging, so a face with four different
// nodes in its record can still be a triangle here: (5, 5, 6, 7) gives SHELL6, (5, 6, 5, 7) gives
// none.
Cosimtype cosimshell8(const hxint c[4]) {
  hxint u[4];
  const int k = distinct(c, 4, u);
  if (k == 4) return Cosimtype::shell9;
  // Three distinct numbers also come from a face with one corner 0, such as (5, 6, 7, 0). It has
  // no two adjacent corners alike and falls through to none; asrecord relies on this, as it picks
  // its node order by the collapsed edge.
  if (k == 3 && (c[0] == c[1] || c[1] == c[2] || c[2] == c[3] || c[3] == c[0])) return Cosimtype::shell6;
  return Cosimtype::none;
}

bool cosimtetra4(const Nodexyz& xyz, const hxint nd[8]) {
  // The reduced node list and the flip flag are scratch here; only the node count that brickdegen
  // returns is used. asrecord calls it again when it needs the list.
  hxint out[20], flipped = 0;
  return brickdegen(xyz, nd, 1, out, flipped) == 4;
}

bool mpactleft(const Leftelem& e) {
  // The corners are not tested for being eight distinct numbers here, so that condition of
  // cosimtetra4 falls to the caller.
  if (e.kind == Leftkind::brick8) return !cosimtetra4(e.xyz, e.corners);
  return mpactaleft(e);
}

bool mpactaleft(const Leftelem& e) { return e.kind == Leftkind::shell8 && cosimshell8(e.corners) == Cosimtype::none; }

void Cosimmesh::Newxyz::at(hxint m, double p[3]) const {
  // A number without a node, 0 included, gets the origin, so the shape kernels read defined
  // coordinates for a missing corner.
  const hxint i = cm.oldnum(m);
  for (int a = 0; a < 3; ++a) p[a] = i > 0 ? cm.mesh().nodes.coord(i, a) : 0.0;
}

// Sets up the numbering before the elements: the highest new number, then the way back from number
// to node, and last the classification, which needs both.
Cosimmesh::Cosimmesh(const Mergedmesh& mesh) : mesh_(mesh) {
  const Mergednodes& nd = mesh.nodes;
  const hxint n = nd.n;
  // The numbers are the view's merged numbers: the dispatcher's view leaves
  // out the centre nodes that no record names (output/centrenodes).
  hxint top = 0;
  // Nodes left out have number 0 and do not raise the maximum; a mesh without nodes keeps 0.
  for (hxint i = 1; i <= n; ++i) top = std::max<hxint>(top, newnum(i));
  nnew_ = top;
  // The view's first nodes serve as the inverse where every number up to
  // the top is the number of its first node and no node comes before the
  // first of its number.
  bool firsts = top <= static_cast<hxint>(nd.firsts.size());
  // Both loops stop at the first failure. With merged numbers 1, 2, 1 and first nodes 1 and 2 the
  // view serves as it is; were first(1) given as 3, node 1 would fail the second loop and an own
  // inverse would be built.
  for (hxint m = 1; m <= top && firsts; ++m) firsts = nd.merged(nd.first(m)) == m;
  for (hxint i = 1; i <= n && firsts; ++i) {
    const hxint m = nd.merged(i);
    firsts = m < 1 || nd.first(m) <= i;
  }
  owninverse_ = !firsts;
  if (owninverse_) {
    // Entry 0 is unused, and a number that no node carries keeps 0, which oldnum returns as "no
    // node".
    inverse_.assign(static_cast<std::size_t>(top) + 1, 0);
    for (hxint i = 1; i <= n; ++i) {
      const hxint m = newnum(i);
      // The nodes are taken in increasing order and a filled entry is kept, so the lowest node of
      // a merged group supplies the coordinates.
      if (m > 0 && inverse_[static_cast<std::size_t>(m)] == 0) inverse_[static_cast<std::size_t>(m)] = static_cast<std::int32_t>(i);
    }
  }
  // This must stay last: the shape tests read coordinates through oldnum, which needs nnew_,
  // owninverse_ and inverse_ in their final state.
  classify();
}

// Settles type, warning and orientation of one brick; pos is left to classify, which alone knows
// the count of records before it.
Cosimelem Cosimmesh::brick8(hxint rec, const Brick8& b) const {
  Cosimelem e;
  e.rec = static_cast<std::int32_t>(rec);
  e.kind = Cosimkind::brick8;
  hxint nd[8];
  for (int v = 0; v < 8; ++v) nd[v] = newnum(b.nodes[v]);
  const Newxyz xyz(*this);
  if (eightdistinct(nd)) {
    // The first corner is remembered because orientbrick8 works on nd in place. With eight
    // distinct corners an exchange of the two layers always changes nd[0], so one comparison
    // detects it.
    const hxint first = nd[0];
    (void)orientbrick8(mesh_, rec, b, xyz, nd);
    e.turned = nd[0] != first;
    e.type = Cosimtype::hexa8;
    return e;
  }
  if (cosimtetra4(xyz, nd)) e.type = Cosimtype::tetra4;
  else e.warn = Cosimwarn::solid;
  // A deck that writes it as a brick all the same (MPACTA's) writes it the
  // right way out.
  e.turned = brickformturn(xyz, nd);
  // This is set for a tetrahedron too, but asrecord looks at turned only when it writes the
  // element as hexa8.
  return e;
}

// Builds the element table in one pass per kind, in the order of Cosimkind, then sorts the global
// indices into one written and one unwritten list per material. The order of the passes is the
// global numbering, so moving one renumbers the elements and breaks base_, which is indexed by
// kind.
void Cosimmesh::classify() {
  const Mergedcounts& c = mesh_.counts;
  // Each element's material by its slot among the materials present.
  Matslots slots;
  std::vector<std::int32_t> slot;
  // Room for every element at once: a table grown by doubling would hold
  // three times its size as it moves.
  const hxint all = c.nbrick8 + c.nbrick20 + c.nshell4 + c.nshell8 + c.nbeam2 + c.nbeam3 + 1;
  elems_.reserve(static_cast<std::size_t>(std::max<hxint>(all, 1)));
  slot.reserve(elems_.capacity());
  // Entry 0 is a placeholder in both vectors, so that global indices run from 1 and elems_ and
  // slot stay parallel.
  elems_.assign(1, Cosimelem{});
  slot.push_back(0);
  // Every element goes in through here, which keeps elems_ and slot the same length. slot holds
  // the order in which the material was met, not yet its rank.
  auto add = [&](const Cosimelem& e, hxint mat) {
    elems_.push_back(e);
    slot.push_back(static_cast<std::int32_t>(slots.add(mat)));
  };
  const Newxyz xyz(*this);
  base_[0] = 0;
  std::int32_t pos = 0;
  if (c.nbrick8 > 0) {
    mesh_.forbricks8([&](hxint r, const Brick8& b) {
      if (b.mat <= 0) return;
      // The position advances before the test of the first node, because the parts' ranges count
      // that record as well. With materials 3, 0, 3, 3 and no first node in record 3, the elements
      // are records 1 and 4 at positions 1 and 3.
      ++pos;
      if (b.nodes[0] == 0) return;
      Cosimelem e = brick8(r, b);
      e.pos = pos;
      add(e, b.mat);
    });
  }
  // Each base_ entry is the end of one kind and the start of the next; a kind without elements has
  // two equal entries.
  base_[1] = nelems();
  pos = 0;
  if (c.nbrick20 > 0) {
    hxint rec[29];
    for (hxint r = 1; r <= c.brick20recs; ++r) {
      mesh_.brick20(r, rec);
      if (rec[Br20w::mat] <= 0) continue;
      Cosimelem e;
      e.rec = static_cast<std::int32_t>(r);
      e.pos = ++pos;
      e.kind = Cosimkind::brick20;
      hxint nd[20], out[20], flipped = 0;
      for (int v = 0; v < 20; ++v) nd[v] = newnum(rec[v]);
      const hxint shape = brickdegen(xyz, nd, 2, out, flipped);
      bool all27 = true;
      // Words 20 and 21 (from 0) are not among the nodes. A node counts only if it is named and
      // has kept a new number.
      for (const int w : word27) all27 = all27 && rec[w] > 0 && newnum(rec[w]) > 0;
      // The tetrahedron is tested before the 27 nodes, since its record takes only the ten nodes
      // of the reduced shape and a missing face or centre node does not matter to it.
      if (shape == 10) {
        e.type = Cosimtype::tetra10;
      } else if (!all27) {
        // A record short of a node of the 27 has none to write.
        e.warn = Cosimwarn::solid;
      } else {
        e.type = Cosimtype::hexa27;
        // A collapsed brick with all its nodes is both written and reported: a warning does not by
        // itself mean that the record is missing.
        if (shape != 20) e.warn = Cosimwarn::solid;
      }
      add(e, rec[Br20w::mat]);
    }
  }
  base_[2] = nelems();
  pos = 0;
  if (c.nshell4 > 0) {
    hxint f[17];
    for (hxint r = 1; r <= c.face4recs; ++r) {
      mesh_.face4(r, f);
      if (f[Fc4w::mat] <= 0) continue;
      Cosimelem e;
      e.rec = static_cast<std::int32_t>(r);
      e.pos = ++pos;
      e.kind = Cosimkind::shell4;
      hxint cn[4], u[4];
      for (int q = 0; q < 4; ++q) cn[q] = f[q] != 0 ? newnum(f[q]) : 0;
      const int k = distinct(cn, 4, u);
      if (k == 4) {
        e.type = Cosimtype::shell4;
      } else if (cn[0] == cn[2] || cn[1] == cn[3]) {
        e.type = Cosimtype::shell4;
        e.warn = Cosimwarn::shell;
      } else if (k == 3) {
        e.type = Cosimtype::shell3;
      } else {
        e.type = Cosimtype::shell4;
        e.warn = Cosimwarn::shell;
      }
      add(e, f[Fc4w::mat]);
    }
  }
  base_[3] = nelems();
  pos = 0;
  if (c.nshell8 > 0) {
    hxint f[26];
    for (hxint r = 1; r <= c.face8recs; ++r) {
      mesh_.face8(r, f);
      // The file of 8-node faces also holds records of other kinds, such as the topology patches
      // that cosimtopo.cpp reads; they take no position and no global index.
      if (f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0) continue;
      Cosimelem e;
      e.rec = static_cast<std::int32_t>(r);
      e.pos = ++pos;
      e.kind = Cosimkind::shell8;
      hxint cn[4];
      for (int q = 0; q < 4; ++q) cn[q] = f[q] != 0 ? newnum(f[q]) : 0;
      e.type = cosimshell8(cn);
      if (e.type == Cosimtype::none) e.warn = Cosimwarn::shell;
      add(e, f[Fc8w::mat]);
    }
  }
  base_[4] = nelems();
  for (int kind = 0; kind < 2; ++kind) {
    const hxint count = kind == 0 ? c.nbeam2 : c.nbeam3;
    const int nn = kind == 0 ? 2 : 3;
    hxint b[31];
    pos = 0;
    for (hxint r = 1; r <= count; ++r) {
      hxint mat = 0;
      if (kind == 0) {
        mesh_.beam2(r, b);
        mat = b[Bm2w::mat];
      } else {
        mesh_.beam3(r, b);
        mat = b[Bm3w::mat];
      }
      if (mat <= 0) continue;
      Cosimelem e;
      e.rec = static_cast<std::int32_t>(r);
      e.pos = ++pos;
      e.kind = kind == 0 ? Cosimkind::beam2 : Cosimkind::beam3;
      bool invalid = false, gone = false;
      hxint m[3] = {};
      for (int q = 0; q < nn; ++q) {
        invalid = invalid || b[q] <= 0;
        m[q] = b[q] > 0 ? newnum(b[q]) : 0;
        // A node with a positive index but no new number leaves the beam without a record and
        // without a warning, unlike an index of 0 or less, which is reported.
        gone = gone || m[q] == 0;
      }
      if (invalid) {
        e.warn = Cosimwarn::beaminvalid;
      } else if (!gone) {
        e.type = kind == 0 ? Cosimtype::beam : Cosimtype::beam3;
        const bool same = m[0] == m[1] || (nn == 3 && (m[0] == m[2] || m[1] == m[2]));
        // A beam with repeated nodes keeps its type, so it is written as well as reported.
        if (same) e.warn = Cosimwarn::beamdegen;
      }
      add(e, mat);
    }
    // Fills base_[5] and then base_[6]; the latter closes the beam3 range for has and globalof.
    base_[5 + kind] = nelems();
  }
  // The elements by material, written or not, each list by global index:
  // the materials present in increasing order, their ranks by slot.
  const auto nm = static_cast<std::size_t>(slots.size());
  mats_.resize(nm);
  // Slots count from 1 and mats_ from 0.
  for (std::size_t s = 0; s < nm; ++s) mats_[s] = slots.material(static_cast<hxint>(s) + 1);
  std::sort(mats_.begin(), mats_.end());
  maxmat_ = nm > 0 ? mats_.back() : 0;
  // The table is indexed by slot, hence one entry more than there are materials.
  std::vector<std::int32_t> rank(nm + 1, 0);
  for (std::size_t r = 0; r < nm; ++r) rank[static_cast<std::size_t>(slots.find(mats_[r]))] = static_cast<std::int32_t>(r);
  const auto g = static_cast<std::size_t>(nelems());
  // A counting sort: the counts go one place up, so that the running sums below become start
  // offsets. Two written elements of the first material and three of the second give wfirst_ = 0,
  // 2, 5.
  wfirst_.assign(nm + 1, 0);
  ufirst_.assign(nm + 1, 0);
  for (std::size_t k = 1; k <= g; ++k) {
    auto& s = slot[k];
    // The slot is replaced by the material's rank in place; the filling pass below reads the rank
    // from the same vector.
    s = rank[static_cast<std::size_t>(s)];
    ++(elems_[k].type != Cosimtype::none ? wfirst_ : ufirst_)[static_cast<std::size_t>(s) + 1];
  }
  for (std::size_t r = 1; r <= nm; ++r) {
    wfirst_[r] += wfirst_[r - 1];
    ufirst_[r] += ufirst_[r - 1];
  }
  written_.assign(static_cast<std::size_t>(wfirst_.back()), 0);
  unwritten_.assign(static_cast<std::size_t>(ufirst_.back()), 0);
  // The write cursors are copies, because wfirst_ and ufirst_ must keep the starts for written and
  // unwritten.
  std::vector<std::int32_t> wat(wfirst_.begin(), wfirst_.end() - 1), uat(ufirst_.begin(), ufirst_.end() - 1);
  // Going through the global indices upwards leaves each material's list ascending, which the
  // binary search of localin depends on.
  for (std::size_t k = 1; k <= g; ++k) {
    const auto r = static_cast<std::size_t>(slot[k]);
    if (elems_[k].type != Cosimtype::none) written_[static_cast<std::size_t>(wat[r]++)] = static_cast<std::int32_t>(k);
    else unwritten_[static_cast<std::size_t>(uat[r]++)] = static_cast<std::int32_t>(k);
  }
}

// A material that no element has gives mats_.size(), one past the last rank; callers must test for
// it before they index wfirst_ or ufirst_.
std::size_t Cosimmesh::rankof(hxint i) const {
  const auto it = std::lower_bound(mats_.begin(), mats_.end(), i);
  return it != mats_.end() && *it == i ? static_cast<std::size_t>(it - mats_.begin()) : mats_.size();
}

std::span<const std::int32_t> Cosimmesh::written(hxint i) const {
  const std::size_t r = rankof(i);
  if (r == mats_.size()) return {};
  const auto a = static_cast<std::size_t>(wfirst_[r]), b = static_cast<std::size_t>(wfirst_[r + 1]);
  return std::span<const std::int32_t>(written_).subspan(a, b - a);
}

std::span<const std::int32_t> Cosimmesh::unwritten(hxint i) const {
  const std::size_t r = rankof(i);
  if (r == mats_.size()) return {};
  const auto a = static_cast<std::size_t>(ufirst_[r]), b = static_cast<std::size_t>(ufirst_[r + 1]);
  return std::span<const std::int32_t>(unwritten_).subspan(a, b - a);
}

// The list must be ascending. In (4, 9, 12) the index 9 has local number 2, and 10 gives 0.
hxint Cosimmesh::localin(std::span<const std::int32_t> list, hxint g) {
  const auto it = std::lower_bound(list.begin(), list.end(), g);
  return it != list.end() && *it == g ? static_cast<hxint>(it - list.begin()) + 1 : 0;
}

// A binary search within the kind's part of the table, which is ascending both by record and by
// position. Shells are searched by position, the other kinds by record number. The result of 0
// covers records that were passed over.
hxint Cosimmesh::globalof(Cosimkind k, hxint rec) const {
  const auto kk = static_cast<std::size_t>(k);
  const bool byordinal = k == Cosimkind::shell4 || k == Cosimkind::shell8;
  // The added 1 steps over the unused entry 0.
  auto first = elems_.begin() + base_[kk] + 1, last = elems_.begin() + base_[kk + 1] + 1;
  const auto it = std::lower_bound(first, last, rec, [&](const Cosimelem& e, hxint v) {
    return (byordinal ? e.pos : e.rec) < v;
  });
  if (it == last || (byordinal ? it->pos : it->rec) != rec) return 0;
  return static_cast<hxint>(it - elems_.begin());
}

hxint Cosimmesh::partof(const Cosimelem& e) const {
  for (hxint p = 1; p <= mesh_.nparts(); ++p) {
    const Mergedpart& q = mesh_.part(p);
    // The empty range 0 to -1 matches no position, so a kind that the switch does not know ends in
    // 0.
    hxint a = 0, b = -1;
    switch (e.kind) {
      case Cosimkind::brick8: a = q.firstbrick8, b = q.lastbrick8; break;
      case Cosimkind::brick20: a = q.firstbrick20, b = q.lastbrick20; break;
      case Cosimkind::shell4: a = q.firstshell4, b = q.lastshell4; break;
      case Cosimkind::shell8: a = q.firstshell8, b = q.lastshell8; break;
      case Cosimkind::beam2: a = q.firstbeam2, b = q.lastbeam2; break;
      case Cosimkind::beam3: a = q.firstbeam3, b = q.lastbeam3; break;
    }
    if (e.pos >= a && e.pos <= b) return p;
  }
  return 0;
}

// The table does not store the material, so each call reads the element's record again.
hxint Cosimmesh::material(hxint g) const {
  const Cosimelem& e = elem(g);
  if (e.kind == Cosimkind::brick8) return brickrec(e.rec).mat;
  hxint rec[31];  // room for the longest of the records
  switch (e.kind) {
    case Cosimkind::brick20: mesh_.brick20(e.rec, rec); return rec[Br20w::mat];
    case Cosimkind::shell4: mesh_.face4(e.rec, rec); return rec[Fc4w::mat];
    case Cosimkind::shell8: mesh_.face8(e.rec, rec); return rec[Fc8w::mat];
    case Cosimkind::beam2: mesh_.beam2(e.rec, rec); return rec[Bm2w::mat];
    case Cosimkind::beam3: mesh_.beam3(e.rec, rec); return rec[Bm3w::mat];
    default: return 0;
  }
}

// The returned reference points into the shared batch and holds only until a call that loads
// another one. The batch is changed in a const method, so calls from several threads on one object
// would disturb each other.
const Brick8& Cosimmesh::brickrec(hxint rec) const {
  constexpr hxint batch = 4096;
  if (batchfirst_ < 1 || rec < batchfirst_ || rec >= batchfirst_ + static_cast<hxint>(batch_.size())) {
    // The batch is cut at the end of the file: with 5000 records, asking for record 4097 loads
    // 904. A record past the end gives a count below 1 and yields an empty brick.
    const hxint count = std::min(batch, mesh_.counts.brick8recs - rec + 1);
    batch_.resize(static_cast<std::size_t>(std::max<hxint>(count, 1)));
    batchfirst_ = rec;
    if (count >= 1) mesh_.bricks8(rec, count, batch_.data());
    else batch_[0] = Brick8{};
  }
  return batch_[static_cast<std::size_t>(rec - batchfirst_)];
}

int Cosimmesh::marknodes(hxint g, hxint out[27]) const {
  const Cosimelem& e = elem(g);
  int n = 0;
  // Nodes without a new number are dropped but repeats are kept, so a collapsed brick returns the
  // same node several times.
  auto put = [&](hxint node) {
    const hxint m = node > 0 ? newnum(node) : 0;
    if (m > 0) out[n++] = m;
  };
  switch (e.kind) {
    case Cosimkind::brick8: {
      for (const hxint v : brickrec(e.rec).nodes) put(v);
      break;
    }
    case Cosimkind::brick20: {
      hxint rec[29];
      mesh_.brick20(e.rec, rec);
      for (const int w : word27) put(rec[w]);
      break;
    }
    case Cosimkind::shell4: {
      hxint f[17];
      mesh_.face4(e.rec, f);
      for (int q = 0; q < 4; ++q) put(f[q]);
      break;
    }
    case Cosimkind::shell8: {
      hxint f[26];
      mesh_.face8(e.rec, f);
      for (int q = 0; q < 9; ++q) put(f[q]);
      break;
    }
    case Cosimkind::beam2:
    case Cosimkind::beam3: {
      hxint b[31];
      if (e.kind == Cosimkind::beam2) mesh_.beam2(e.rec, b);
      else mesh_.beam3(e.rec, b);
      for (int q = 0; q < (e.kind == Cosimkind::beam2 ? 2 : 3); ++q) put(b[q]);
      break;
    }
  }
  return n;
}

int Cosimmesh::recordnodes(hxint g, hxint out[27]) const { return asrecord(g, elem(g).type, out); }

// The type must belong to the element's kind, since it selects the file in which e.rec is looked
// up. Unlike marknodes, a missing node is kept as 0, because the place in the list carries
// meaning; only shell3 drops it.
int Cosimmesh::asrecord(hxint g, Cosimtype t, hxint out[27]) const {
  const Cosimelem& e = elem(g);
  const Newxyz xyz(*this);
  auto nn = [&](hxint node) { return node > 0 ? newnum(node) : 0; };
  switch (t) {
    case Cosimtype::none: return 0;
    case Cosimtype::hexa8:
    case Cosimtype::tetra4: {
      const Brick8& b = brickrec(e.rec);
      hxint nd[8];
      for (int v = 0; v < 8; ++v) nd[v] = nn(b.nodes[v]);
      if (t == Cosimtype::tetra4) {
        hxint o[20], flipped = 0;
        (void)brickdegen(xyz, nd, 1, o, flipped);
        std::copy(o, o + 4, out);
        return 4;
      }
      // Applies the exchange found at classification, corners 1-4 with 5-8, before the reordering,
      // whose table expects the layers the right way round.
      if (e.turned)
        for (int v = 0; v < 4; ++v) std::swap(nd[v], nd[v + 4]);
      // Corners 11 to 18 come out as 12, 13, 11, 14, 16, 17, 15, 18: each layer is permuted alike,
      // so the two stay matched.
      static constexpr int order[8] = {2, 3, 1, 4, 6, 7, 5, 8};
      for (int v = 0; v < 8; ++v) out[v] = nd[order[v] - 1];
      return 8;
    }
    case Cosimtype::hexa27:
    case Cosimtype::tetra10: {
      hxint rec[29];
      mesh_.brick20(e.rec, rec);
      if (t == Cosimtype::hexa27) {
        for (int v = 0; v < 27; ++v) out[v] = nn(rec[hexa27order[v] - 1]);
        return 27;
      }
      hxint nd[20], o[20], flipped = 0;
      for (int v = 0; v < 20; ++v) nd[v] = nn(rec[v]);
      (void)brickdegen(xyz, nd, 2, o, flipped);
      static constexpr int order[10] = {1, 5, 2, 7, 6, 3, 8, 9, 10, 4};
      for (int v = 0; v < 10; ++v) out[v] = o[order[v] - 1];
      return 10;
    }
    case Cosimtype::shell4:
    case Cosimtype::shell3: {
      hxint f[17];
      mesh_.face4(e.rec, f);
      hxint c[4];
      for (int q = 0; q < 4; ++q) c[q] = nn(f[q]);
      // The repeated or zero corner disappears here and the other three keep their order; classify
      // has made sure that exactly three remain.
      if (t == Cosimtype::shell3) return distinct(c, 4, out);
      // The last two corners change places: the record goes row by row, not around the face.
      out[0] = c[0];
      out[1] = c[1];
      out[2] = c[3];
      out[3] = c[2];
      return 4;
    }
    case Cosimtype::shell9:
    case Cosimtype::shell6: {
      hxint f[26];
      mesh_.face8(e.rec, f);
      hxint c[9];
      for (int q = 0; q < 9; ++q) c[q] = nn(f[q]);
      if (t == Cosimtype::shell9) {
        // Three rows of three: corner, mid-side, corner; then mid-side, centre, mid-side; then the
        // opposite edge.
        static constexpr int order[9] = {1, 5, 2, 8, 9, 6, 4, 7, 3};
        for (int v = 0; v < 9; ++v) out[v] = c[order[v] - 1];
        return 9;
      }
      // One row for each collapsed edge: the side opposite to it with its mid-side node, the
      // mid-side nodes of the two remaining sides, and the merged corner last. For corners 1 and 2
      // alike this is 3, 7, 4, then 6, 8, then 1; mid-side node 5 is dropped.
      static constexpr int order[4][6] = {
          {3, 7, 4, 6, 8, 1}, {4, 8, 1, 7, 5, 2}, {1, 5, 2, 8, 6, 3}, {2, 6, 3, 5, 7, 1}};
      const int which = c[0] == c[1] ? 0 : c[1] == c[2] ? 1 : c[2] == c[3] ? 2 : 3;
      for (int v = 0; v < 6; ++v) out[v] = c[order[which][v] - 1];
      return 6;
    }
    case Cosimtype::beam:
    case Cosimtype::beam3: {
      hxint b[31];
      const int n = t == Cosimtype::beam ? 2 : 3;
      if (n == 2) mesh_.beam2(e.rec, b);
      else mesh_.beam3(e.rec, b);
      for (int q = 0; q < n; ++q) out[q] = nn(b[q]);
      return n;
    }
  }
  return 0;
}

}  // namespace hx
