// The solid element cards of the NASTRAN deck: see nassolids.h.
#include "output/nastran/nassolids.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/brickshape.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

// The card of solidcard. (Inline: with the count of nodes fixed, as for
// every 8-node brick, its fields and line breaks are laid out when it is
// compiled.)
[[gnu::always_inline]] inline char* solidcardat(char* p, const char* name, hxint eid, hxint pid, const hxint* nodes,
                                                int n) {
  const hxint offset = idoffsets.nodes;
  std::memcpy(p, name, 8);
  if (pid >= 100000000 || pid < 0) [[unlikely]]
    (void)nasfits(pid, "PID", name);
  p = nasint(p + 8, eid, 8);
  p = nasint(p, pid, 8);
  int onthisline = 2;
  for (int k = 0; k < n; ++k) {
    if (onthisline == 8) {
      std::memcpy(p, "\n+       ", 9);
      p += 9;
      onthisline = 0;
    }
    p = nasint(p, offset + nodes[k], 8);
    ++onthisline;
  }
  *p++ = '\n';
  return p;
}

const char* linearname(hxint count) {
  switch (count) {
    case 4: return "CTETRA  ";
    case 5: return "CPYRAM  ";
    case 6: return "CPENTA  ";
    default: return "CHEXA   ";
  }
}
const char* quadname(hxint count) {
  switch (count) {
    case 10: return "CTETRA  ";
    case 13: return "CPYRAM  ";
    case 15: return "CPENTA  ";
    default: return "CHEXA   ";
  }
}

// Whether property number pid got a PSOLID card.
bool haspsolid(const Nasdeck& d, hxint pid) { return std::binary_search(d.psolid.begin(), d.psolid.end(), pid); }

void illwarn(Warnlimit& warnings, hxint eid) {
  warnings.warn(" warning - solid element number " + msgi(eid, 8) + " is ill-conditioned");
}

}  // namespace

char* solidcard(char* p, const char* name, hxint eid, hxint pid, const hxint* nodes, int n) {
  return solidcardat(p, name, eid, pid, nodes, n);
}

void chexa20(const hxint record[20], hxint card[20]) {
  std::copy(record, record + 12, card);
  std::copy(record + 16, record + 20, card + 12);
  std::copy(record + 12, record + 16, card + 16);
}

void solidcard(std::string& text, const char* name, hxint eid, hxint pid, const hxint* nodes, int n) {
  const std::size_t at = text.size();
  text.resize(at + solidcardroom(n));
  char* end = solidcardat(text.data() + at, name, eid, pid, nodes, n);
  text.resize(static_cast<std::size_t>(end - text.data()));
}

void nassolids(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  const Slotxyz xyz(d);
  Warnlimit warnings;
  auto merged = [&](hxint i) { return mesh.nodes.merged(i); };
  if (mesh.counts.nbrick8 > 0) {
    // The cards are made in chunks of records on several threads and
    // written in record order; the number of a brick is the one the deck's
    // element numbering gave its record, counted on from the elements
    // written before the bricks, and a chunk's messages wait for its turn.
    constexpr hxint batch = 4096;
    const hxint total = mesh.counts.brick8recs;
    const hxint chunks = (total + batch - 1) / batch;
    auto counts = [](const Brick8& b) { return b.mat > 0 && b.nodes[0] != 0; };
    struct Solidchunk {
      std::vector<Brick8> recs;
      Textbuf text;
      std::vector<hxint> ill;  // the ill-conditioned elements
      hxint nopsolid = 0;
      std::vector<std::pair<hxint, hxint>> mats;  // the materials of those, each met
      hxint written = 0;  // the bricks numbered
    };
    const hxint shift = d.elements - d.nums.beams;
    // Nodes 1 to run stand for their merged numbers: a brick of them needs
    // no look at its nodes' bits.
    const hxint run = mesh.standingrun();
    orderedchunks<Solidchunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Solidchunk& s) {
          s.text.clear();
          s.ill.clear();
          s.nopsolid = 0;
          s.mats.clear();
          s.written = 0;
          s.recs.resize(static_cast<std::size_t>(batch));
          const hxint r0 = q * batch + 1, k = std::min(batch, total - r0 + 1);
          mesh.bricks8(r0, k, s.recs.data());
          // Room for a card of eight nodes a record, cut to what was written.
          char* p = s.text.room(static_cast<std::size_t>(k) * solidcardroom(8));
          // The property of the material met last, found again only when
          // the material changes (a part's bricks share one).
          hxint lastmat = 0, pid = 0;
          bool psolid = false;
          for (hxint j = 0; j < k; ++j) {
            const Brick8& b = s.recs[static_cast<std::size_t>(j)];
            if (!counts(b)) continue;
            hxint nd[8];
            for (int c = 0; c < 8; ++c) nd[c] = merged(b.nodes[c]);
            ++s.written;
            const hxint eid = d.nums.brick(r0 + j, false) + shift;
            if (b.mat != lastmat) {
              lastmat = b.mat;
              pid = naspid(mesh, b.mat);
              psolid = haspsolid(d, pid);
              if (!psolid) s.mats.push_back({b.mat, b.mat});
            }
            if (!psolid) ++s.nopsolid;
            if (eightdistinct(nd)) {
              // Eight distinct corners, as nearly always: the brick keeps its
              // shape and is only turned over when its centre Jacobian is
              // negative (the reduction's own answer, without its search),
              // which the gathering measured already where the brick's nodes
              // stand for their output numbers.
              bool known = false, flat = false, stand = true;
              for (int c = 0; c < 8; ++c) stand &= b.nodes[c] >= 1 && b.nodes[c] <= run;
              const bool turned = mesh.turned(r0 + j, b.nodes, false, known, flat, stand);
              if (known ? turned : nodejac(xyz, nd) < 0.0)
                for (int c = 0; c < 4; ++c) std::swap(nd[c], nd[c + 4]);
              p = solidcardat(p, "CHEXA   ", eid, pid, nd, 8);
              continue;
            }
            hxint out[20], flipped = 0;
            const hxint count = brickdegen(xyz, nd, 1, out, flipped);
            if (count == 4 || count == 5 || count == 6 || count == 8) {
              p = solidcardat(p, linearname(count), eid, pid, out, static_cast<int>(count));
            } else {
              // Of no shape (an edge drawn to a point): in its brick form,
              // the right way out.
              s.ill.push_back(eid);
              (void)brickformturn(xyz, nd);
              p = solidcardat(p, "CHEXA   ", eid, pid, nd, 8);
            }
          }
          s.text.done(p);
        },
        [&](hxint, Solidchunk& s) {
          d.nopsolid += s.nopsolid;
          d.nopsolidmats.insert(d.nopsolidmats.end(), s.mats.begin(), s.mats.end());
          if (d.nopsolidmats.size() > 4096) d.nopsolidmats = mergedruns(std::move(d.nopsolidmats));
          d.elements += s.written;
          if (deckstate.failed != 0) return;
          for (const hxint eid : s.ill) illwarn(warnings, eid);
          decktextput(s.text.text());
        });
  }
  if (mesh.counts.nbrick20 > 0) {
    hxint rec[29];
    std::string text;
    for (hxint r = 1; r <= mesh.counts.brick20recs && deckstate.failed == 0; ++r) {
      mesh.brick20(r, rec);
      const hxint mat = rec[Br20w::mat];
      if (mat <= 0) continue;
      hxint nd[20];
      for (int c = 0; c < 20; ++c) nd[c] = merged(rec[Br20w::nodes + c]);
      hxint out[20], flipped = 0;
      const hxint count = brickdegen(xyz, nd, 2, out, flipped);
      const hxint eid = idoffsets.bricks + ++d.elements;
      const hxint pid = naspid(deckmesh(), mat);
      if (!haspsolid(d, pid)) {
        ++d.nopsolid;
        if (d.nopsolidmats.empty() || d.nopsolidmats.back().first != mat) d.nopsolidmats.push_back({mat, mat});
      }
      text.clear();
      // A 27-node brick is written in its 20-node form (a CHEXA holds 20
      // grids at most): the dispatcher leaves its centres out and says so.
      if (count == 10 || count == 13 || count == 15 || count == 20) {
        solidcard(text, quadname(count), eid, pid, out, static_cast<int>(count));
      } else {
        illwarn(warnings, eid);
        hxint card[20];
        chexa20(nd, card);
        solidcard(text, "CHEXA   ", eid, pid, card, 20);
      }
      decktextput(text);
    }
  }
  warnings.close("There were " + msgi(warnings.count(), 8) + " solid element warnings");
}

}  // namespace hx
