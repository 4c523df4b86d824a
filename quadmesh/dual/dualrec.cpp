// The records of a factor's dual and the shared builder: see dualrec.h.
#include "quadmesh/dual/dualrec.h"

#include <cstddef>
#include <string>

#include "input/message.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

hxint numof(Qmmember m) { return m.node(); }

Qmmember rec(Qmfnode* f) { return Qmmember{f, nullptr}; }
Qmmember cel(Qmcell* c) { return Qmmember{nullptr, c}; }

}  // namespace

// The returned pointer stays good while more cells are added, because a deque does not move its
// elements when it grows at the end. The caller must link the sides.
Qmcell* dualcell(Dualcells& cells, hxint num, double u, double v, hxint parity) {
  Qmcell& c = cells.emplace_back();
  c.node = num, c.u = u, c.v = v;
  if ((parity & 1) != 0) c.flags = cellparity | cellparity2;
  return &c;
}

// Only c is changed; the link back from d needs a second call, as the callers here make in pairs.
void sidecell(Qmcell* c, int k, Qmcell* d) {
  c->side[k] = d, c->fside[k] = nullptr;
  c->flags &= ~(1u << k);
}

void sidebnd(Qmcell* c, int k, Qmfnode* b) {
  c->fside[k] = b, c->side[k] = nullptr;
  c->flags |= 1u << k;
  b->cell = c, b->link = nullptr;
  b->flags &= ~1u;
}

// Side 3 is never tested, so a result of 3 also comes back when m is no side of c at all.
int sideto(const Qmcell* c, Qmmember m) {
  for (int k = 0; k < 3; ++k)
    if (sideof(c, k) == m) return k;
  return 3;
}

void qmcellnumber(std::vector<Qmfnode>& bnd, hxint n, hxint& parity) {
  hxint next = n;
  for (Qmcell* c : cellorder(bnd, parity)) c->node = next++;
  parity = 1 - (parity & 1);
}

// Cells are entered by number, so records must be numbered 0 to n-1 and cells must not share those
// numbers. Clearing the partners first matters, because -1 marks a chord not yet walked.
bool qmpartners(std::vector<Qmfnode>& bnd, hxint ncells) {
  const hxint n = static_cast<hxint>(bnd.size());
  for (Qmfnode& b : bnd) b.partner = -1, b.partnerrec = nullptr;
  bool whole = true;
  for (Qmfnode& b : bnd) {
    if (b.partner != -1) continue;
    Qmfnode* far = nullptr;
    if ((b.flags & 1u) != 0) {
      far = b.link;
    } else {
      hxint q = b.node;
      Qmcell* r = b.cell;
      // A chord crosses each cell at most twice: more steps than that is
      // a cycle of a broken structure.
      for (hxint step = 0; r != nullptr && step <= 2 * ncells + 1; ++step) {
        int k = 3;
        for (int j = 0; j < 3; ++j)
          if (numof(sideof(r, j)) == q) {
            k = j;
            break;
          }
        // A chord leaves by the side opposite the one it entered: 0 and 2 pair up, as do 1 and 3.
        const int exit = (k + 2) % 4;
        q = r->node;
        if (r->boundary(exit)) {
          far = r->fside[exit];
          break;
        }
        r = r->side[exit];
      }
    }
    if (far == nullptr || far->node < 0 || far->node >= n) {
      // The remaining chords are still walked, so one failure leaves the other pairs usable.
      whole = false;
      continue;
    }
    // Both ends are written at once, so the far record is skipped when the loop comes to it.
    far->partner = b.node, far->partnerrec = &b;
    b.partner = far->node, b.partnerrec = far;
  }
  return whole;
}

void qmheapsort(std::span<double> keys, std::span<std::int64_t> companion) {
  std::vector<std::int64_t> a(keys.size()), b(keys.size());
  heapsort4(keys, companion, a, b);
}

// Example: one cell on records 0 to 3, inspos {0, 1}, inscount {1, 0} and {0, 1}. N is 6, old
// records 0, 1, 2, 3 become 0, 2, 4, 5, and new records 1 and 3 are partners. The old cell goes
// from number 4 to 6, and with celltotal 1 on entry the new cell is 7.
std::vector<Qmfnode> qmdualbuild(std::span<const hxint> inspos, std::span<const std::array<hxint, 2>> inscount,
                                 std::span<const Dualnew> add, std::vector<Qmfnode>& bnd, Dualcells& cells,
                                 hxint& celltotal, hxint& nbndrec, hxint& parity, hxint nocellflag) {
  const hxint n = nbndrec, nins = static_cast<hxint>(inspos.size());
  hxint total = 0;
  std::vector<hxint> newpos(at(nins));
  for (hxint i = 0; i < nins; ++i) {
    newpos[at(i)] = inspos[at(i)] + total;
    total += inscount[at(i)][0] + inscount[at(i)][1];
  }
  // This return comes before any change, and also covers an add list too short for the insertions.
  if (total == 0 || static_cast<hxint>(add.size()) < total) return {};
  const hxint N = n + total;
  // Cell numbers follow the record numbers, so they move up by as many places as records are
  // added.
  for (Qmcell* c : cellorder(bnd, parity)) c->node += total;
  // The new number of old record k: k plus everything inserted before it.
  const auto renum = [&](hxint k) {
    hxint r = k;
    // The test is strict because a record at an insert position stays in front of what is inserted
    // after it.
    for (hxint i = 0; i < nins && inspos[at(i)] < k; ++i) r += inscount[at(i)][0] + inscount[at(i)][1];
    return r;
  };
  for (Qmfnode& b : bnd) {
    b.node = renum(b.node);
    if (b.partner >= 0) b.partner = renum(b.partner);
  }
  // Sized once and not resized afterwards, because cells take pointers to these records. Returning
  // the vector keeps its buffer, so the pointers hold for the caller.
  std::vector<Qmfnode> out(at(N));
  for (hxint i = 0; i < N; ++i) out[at(i)].node = i, out[at(i)].partner = -1;
  hxint slot = 0, old = 0, next = 0;
  const auto copy = [&](hxint upto) {
    for (; old <= upto && old < n; ++old, ++slot) {
      const Qmfnode& s = bnd[at(old)];
      Qmfnode& d = out[at(slot)];
      d.node = s.node, d.partner = s.partner, d.u = s.u, d.v = s.v, d.p = s.p, d.cell = s.cell;
      d.flags = s.flags & 1u, d.mesh1 = s.mesh1, d.mesh2 = s.mesh2;
      if (s.cell != nullptr && (s.flags & 1u) == 0) {
        Qmcell* c = s.cell;
        // The cell still names the old record, so its side is looked up by that address before
        // being turned to the copy; after this it no longer depends on bnd.
        const int k = sideto(c, rec(&bnd[at(old)]));
        c->fside[k] = &d, c->side[k] = nullptr;
      }
    }
  };
  for (hxint i = 0; i < nins; ++i) {
    copy(inspos[at(i)]);
    const hxint p = newpos[at(i)], ns = inscount[at(i)][0], ne = inscount[at(i)][1];
    for (hxint j = 0; j < ns; ++j) {
      // Parallel chords nest: the one starting j + 1 after p ends j + 1 before p's partner. That
      // needs record p already copied, which the call above ensures.
      const hxint q = pmod(out[at(p)].partner - j - 1, N);
      out[at(p + 1 + j)].partner = q;
      out[at(q)].partner = p + 1 + j;
    }
    // The partner is left alone here, since a chord start handled earlier may already have written
    // it.
    for (hxint j = 0; j < ns + ne; ++j, ++slot, ++next) {
      Qmfnode& d = out[at(slot)];
      d.u = add[at(next)].u, d.v = add[at(next)].v, d.p = add[at(next)].p;
      d.flags = nocellflag != 0 ? 1u : 0u;
    }
  }
  copy(n - 1);
  nbndrec = N;
  // The numbering walk above flipped the old cells' marks, so parity follows before new cells are
  // made and both carry the same marks.
  parity = 1 - (parity & 1);
  for (hxint i = 0; i < nins; ++i) {
    const hxint ns = inscount[at(i)][0];
    if (ns <= 0) continue;
    Qmfnode& R = out[at(newpos[at(i)])];
    // row holds what side 0 of the next cells will join: the inserted records at first, then the
    // cells made in the previous pass.
    std::vector<Qmmember> row(at(ns));
    for (hxint j = 0; j < ns; ++j) row[at(j)] = rec(&out[at(newpos[at(i)] + 1 + j)]);
    Qmmember prev = rec(&R);
    Qmmember cur = (R.flags & 1u) == 0 ? cel(R.cell) : Qmmember{};
    // Each pass crosses one old cell; a column longer than the cells is a
    // broken structure.
    for (hxint guard = 0; cur.c != nullptr && guard <= static_cast<hxint>(cells.size()); ++guard) {
      Qmcell* c = cur.c;
      const int k = sideto(c, prev);
      // The new cells go in between c and its neighbour on the side after the entry, the side
      // towards the inserted records.
      const Qmmember side = sideof(c, (k + 1) % 4);
      if (side.null()) break;
      // The seeds divide the way from c to that neighbour evenly: for ns = 3 they stand at a
      // quarter, a half and three quarters.
      const double du = (side.u() - c->u) / static_cast<double>(ns + 1);
      const double dv = (side.v() - c->v) / static_cast<double>(ns + 1);
      std::vector<Qmmember> made(at(ns));
      Qmcell* last = nullptr;
      for (hxint j = 0; j < ns; ++j) {
        Qmcell* C = dualcell(cells, N + celltotal, c->u + static_cast<double>(j + 1) * du,
                             c->v + static_cast<double>(j + 1) * dv, parity);
        ++celltotal;
        if (j == 0) {
          sidecell(c, (k + 1) % 4, C);
          sidecell(C, 3, c);
        } else {
          sidecell(C, 3, last);
          sidecell(last, 1, C);
        }
        const Qmmember B = row[at(j)];
        if (B.f != nullptr) {
          sidebnd(C, 0, B.f);
        } else {
          sidecell(B.c, 2, C);
          sidecell(C, 0, B.c);
        }
        made[at(j)] = cel(C);
        last = C;
      }
      if (side.f != nullptr) {
        sidebnd(last, 1, side.f);
      } else {
        sidecell(last, 1, side.c);
        // The neighbour still has c on this side, so looking for cur finds the link that must now
        // lead to the last new cell.
        sidecell(side.c, sideto(side.c, cur), last);
      }
      row = std::move(made);
      prev = cur;
      // The chord goes on through the side opposite its entry; a record there ends the column.
      cur = sideof(c, (k + 2) % 4);
    }
    if (cur.f != nullptr) {
      for (hxint j = 0; j < ns; ++j) {
        // Counted backwards from the far record, matching the partners set above, so chord j ends
        // on its own partner.
        Qmfnode* E = &out[at(pmod(cur.f->node - j - 1, N))];
        Qmcell* A = row[at(j)].c;
        if (A == nullptr) continue;
        A->fside[2] = E, A->side[2] = nullptr;
        A->flags |= 4u;
        E->cell = A;
      }
    }
  }
  return out;
}

void qmstripcount(hxint& groups, std::span<const Qmfnode> bnd) {
  const hxint n = static_cast<hxint>(bnd.size());
  groups = 0;
  hxint removed = 0;
  bool run = false;
  for (hxint i = 0; i < n; ++i) {
    // Partners 7, 6, 5 on records 0, 1, 2 are one group with two removed. The far ends 5, 6, 7
    // hold 2, 1, 0 and count as a group of their own.
    const bool cont = bnd[at((i + 1) % n)].partner == bnd[at(i)].partner - 1;
    if (cont) {
      if (!run) ++groups;
      ++removed;
    }
    run = cont;
  }
  putmsgtext("Compression for " + std::to_string(groups) + " groups with " + std::to_string(removed) +
             " nodes removed");
}

}  // namespace hx
