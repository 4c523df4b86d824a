// The index-space commands of the part phase: see idxedit.h.
#include "partphase/commands/idxedit.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/wireframe/wireframe.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bitfield.h"
#include "part/dispmaps.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// The offset is counted in 64-bit words from the start of the array, as are the map positions and
// sizes in bfmaptab that the callers pass.
std::int64_t* region90(hxint off) { return wordptr(wabase(wa::delflags)) + off; }

// The region maps: a face of direction d (0 i) and an edge along d set to v.
void setface(int d, hxint i, hxint j, hxint k, hxint v) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  // Indices that name no face of the part are passed over silently, so a caller need not clip its
  // region first.
  if (!bfvalid(bffacei + d, i, j, k, ni, nj, nk)) return;
  // The maps of the three directions lie one after another, each regface words long, so direction
  // 2 starts 2 * regface words after the first.
  bfput1(region90(bfmaptab.regfaces + d * bfmaptab.regface),
         bfdelfield(bffacei + d, i, j, k, ni, nj, nk), v);
}
void setedge(int d, hxint i, hxint j, hxint k, hxint v) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  if (!bfvalid(bfedgei + d, i, j, k, ni, nj, nk)) return;
  // Laid out like the face maps, with regedge words for each direction; the bit within the map
  // comes from bfstride instead of bfdelfield.
  bfput1(region90(bfmaptab.regedges + d * bfmaptab.regedge), bfstride(d, i, j, k, ni, nj, nk), v);
}

// Every bit of the face maps and of the edge maps set to f and e.
void resetmaps(hxint f, hxint e) {
  // A word of -1 has all of its 64 bits set, so the loops below fill whole words instead of single
  // flags.
  const std::int64_t fw = f != 0 ? -1 : 0, ew = e != 0 ? -1 : 0;
  std::int64_t* F = region90(bfmaptab.regfaces);
  for (hxint w = 0; w < 3 * bfmaptab.regface; ++w) F[w] = fw;
  std::int64_t* E = region90(bfmaptab.regedges);
  for (hxint w = 0; w < 3 * bfmaptab.regedge; ++w) E[w] = ew;
}

// The region r in the maps: its faces (of a volume, every face of every
// cell) get v, or its edges 1 - v.
void markregion(const hxint r[6], hxint v) {
  // The number of directions in which the region has extent tells what it is: 3 a volume, 2 a
  // face, 1 an edge. With 0 it is a point, and nothing is marked.
  hxint ext[3], n = 0;
  for (int d = 0; d < 3; ++d) {
    ext[d] = r[d + 3] > r[d] ? 1 : 0;
    n += ext[d];
  }
  if (n == 3) {
    // Each cell sets both of its faces in each direction. A face between two cells is set twice to
    // the same value, which does no harm: in region 1 1 1 3 2 2 the i-face at 2 belongs to both
    // cells.
    for (hxint k = r[2]; k < r[5]; ++k)
      for (hxint j = r[1]; j < r[4]; ++j)
        for (hxint i = r[0]; i < r[3]; ++i)
          for (hxint s = 0; s < 2; ++s) {
            setface(0, i + s, j, k, v);
            setface(1, i, j + s, k, v);
            setface(2, i, j, k + s, v);
          }
  } else if (n == 2) {
    int d = 0;
    while (ext[d] != 0) ++d;
    // A face is addressed by its lowest corner, so the two directions with extent stop one short
    // of the end, while the constant direction keeps its single index. Region 1 1 3 4 3 3 covers i
    // from 1 to 3 and j from 1 to 2 at k = 3, which is 6 faces.
    hxint hi[3] = {r[3], r[4], r[5]};
    for (int e = 0; e < 3; ++e)
      if (e != d) hi[e] = r[e + 3] - 1;
    for (hxint k = r[2]; k <= hi[2]; ++k)
      for (hxint j = r[1]; j <= hi[1]; ++j)
        for (hxint i = r[0]; i <= hi[0]; ++i) setface(d, i, j, k, v);
  } else if (n == 1) {
    int d = 0;
    while (ext[d] == 0) ++d;
    hxint x[3] = {r[0], r[1], r[2]};
    // Edges get the opposite value because the two kinds of map have opposite senses: for "rg" the
    // face bits of the region are cleared and its edge bits are set.
    for (x[d] = r[d]; x[d] < r[d + 3]; ++x[d]) setedge(d, x[0], x[1], x[2], 1 - v);
  }
}

}  // namespace

// Records the deletion of a face or volume. Status 1 means the selection failed and 2 that it was
// read but refused, so a caller can tell the two apart.
void pcdelete(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Deletew::words, 50, s)) return;
  // A selection that holds points or edges is refused only when it has no face or volume as well.
  if ((s.point != 0 || s.edge != 0) && s.face == 0 && s.volume == 0) {
    inputerrtext(" error - cannot delete selected region");
    c.status = 2;
    return;
  }
  pcstore(c, Plist::deletes, Deletew::words);
  c.status = 0;
}

// Here status 0 means that nothing was changed, not that the command succeeded. All input is read
// and all checks are made before the first index moves, so a refused command leaves the lists as
// they were.
void pcmseq(Pcall& c) {
  c.status = 0;
  char w[8];
  if (readword(" I,J, or K-direction:", w) != Status::ok) return;
  int d = -1;
  if (wordis(w, "i")) d = 0;
  else if (wordis(w, "j")) d = 1;
  else if (wordis(w, "k")) d = 2;
  if (d < 0) {
    inputerrtext(std::string(" error - ").append(w, 8).append(" invalid direction"));
    return;
  }
  const char letter = static_cast<char>('i' + d);
  const hxint count = idxtab.nred[d];
  // The regions are the gaps between neighbouring partitions, so count partitions make count - 1
  // regions, and a single partition leaves nothing to modify.
  if (count < 2) {
    putmsgtext(std::string(" error - no regions in the ").append(1, letter).append(" to modify"));
    return;
  }
  // The modification of every region, 0 where none is asked.
  hxint m[maxpartitions] = {};
  // "mseq" asks for a value for each region in turn, while the other word asks for one region and
  // its value. Both fill the same array, so the code after this does not depend on which was used.
  if (wordis(c.word, "mseq")) {
    const std::string prompt =
        std::string(" modification to next ").append(1, letter).append("-region:");
    for (hxint r = 1; r < count; ++r)
      if (!readintval(prompt, m[r - 1])) return;
  } else {
    hxint r = 0;
    if (!readintval(std::string(" ").append(1, letter).append("-region to be modified:"), r)) return;
    if (r < 1 || r > count - 1) {
      putmsgtext(std::string(" error - ")
                     .append(1, letter)
                     .append("-region must be between 1 and ")
                     .append(fmti(count - 1, 3)));
      return;
    }
    if (!readintval(" modification to selected region:", m[r - 1])) return;
  }
  // Modifications are given in elements, the lists hold full indices, and one element spans
  // nodestep of them: with a step of 3, adding 2 elements moves an index by 6.
  const hxint order = idxtab.nodestep;
  const hxint* L = idxtab.red[d];
  auto refuse = [&](hxint r) {
    putmsgtext(std::string(" warning - modification in ")
                   .append(1, letter)
                   .append(" in region ")
                   .append(fmti(r, 3))
                   .append(" not allowed"));
  };
  // A modification may not take the last index of the direction past the
  // largest full index a list may give; held to that bound, every sum below
  // stays within 64 bits.
  hxint shift = 0, grown = 0;
  for (hxint r = 1; r < count; ++r) {
    const hxint mr = m[r - 1];
    // The bound on mr is tested before the product is formed, so the multiplication cannot
    // overflow. The last test keeps at least one index step in the region: with partitions 1 and 5
    // and a step of 1, -3 leaves 1 and 2, while -4 would bring them together and is refused.
    if ((L[r] == 0 && mr != 0) || !within(mr, -maxfullindex, maxfullindex) ||
        L[r] + order * mr <= L[r - 1]) {
      refuse(r);
      return;
    }
    // The sum takes growth and shrinkage together, so a region may grow by more than the room left
    // at the end if others shrink enough. grown remembers the last region that grew, to name it in
    // the warning.
    shift += order * mr;
    if (mr > 0) grown = r;
  }
  if (grown > 0 && std::abs(L[count - 1]) + shift > maxfullindex) {
    refuse(grown);
    return;
  }
  // Region r ends at partition r + 1, so that is where its shift starts.
  for (hxint r = 1; r < count; ++r)
    if (m[r - 1] != 0) idxshift(d, r + 1, order * m[r - 1]);
  c.status = d + 1;
}

void workregion(hxint box[6]) {
  const hxint* dom = partloop.domain;
  // Partitions are numbered from 1, so a first word of 0 can serve as the sign that no working
  // region has been given.
  if (dom[0] != 0) {
    for (int w = 0; w < 6; ++w) box[w] = dom[w];
    return;
  }
  for (int d = 0; d < 3; ++d) {
    box[d] = 1;
    box[d + 3] = idxtab.nred[d];
  }
}

void pcdom(Pcall& c) {
  c.status = 1;
  hxint st = 0;
  // readregion leaves its result in idxtab.regin. The working region is overwritten only after a
  // good read, so a failed "dom" keeps the previous one.
  readregion(0, st);
  if (st != 0) return;
  for (int w = 0; w < 6; ++w) partphase::partloop.domain[w] = idxtab.regin[w];
  c.status = 0;
}

void pcprogs(Pcall& c) {
  c.status = 1;
  pcclear();
  // The words of the part dialogue are reduced to modes, and a word not named here falls to mode
  // 4, the one that takes regions out of the picture.
  const hxint mode = wordis(c.word, "darg")     ? 1
                     : wordis(c.word, "darged") ? 6
                     : wordin(c.word, {"rg", "rgi"}) ? 2
                     : wordin(c.word, {"arg", "argi"}) ? 3
                                                       : 4;
  // These two take no region: they set the maps as a whole and return before the region list is
  // touched.
  if (mode == 1 || mode == 6) {
    resetmaps(mode == 6 ? 1 : 0, mode == 6 ? 1 : 0);
    c.status = 0;
    return;
  }
  if (c.form == 0) {
    hxint st = 0;
    readregion(0, st);
    if (st != 0) return;
  } else {
    hxint st = 0;
    readprog(st);
    if (st != 0) return;
    hxint count = 0;
    progcount(count);
    // For a long progression the length is raised to cover the coming records, committed, and then
    // put back, because the records themselves have not been written yet.
    if (count > 55) {
      const hxint len = walen(wa::command);
      wasetlen(wa::command, len + count * (Measurew::words + 2));
      wacommit();
      wasetlen(wa::command, len);
    }
  }
  // Only "rg" and "rgi" start from an empty picture; the others change the maps as they stand.
  // This comes after the input has been read, so an aborted command leaves the picture alone.
  if (mode == 2) resetmaps(1, 0);
  // The list is emptied first, so the walk below meets only the regions of this command.
  preclistclear(Plist::measure);
  if (c.form == 0) {
    pbsetregion(idxtab.regin);
    precadd(Plist::measure, Measurew::words);
  } else {
    hxint before = 1;  // no region record
    progstore(Plist::measure, Measurew::words, before);
  }
  // The walk is used for its effect of bringing up each record in turn; pbregion then reads the
  // region from it, which is why the item itself is not used.
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::measure)) {
    hxint box[6];
    pbregion(box);
    markregion(box, mode == 4 ? 1 : 0);
  }
  c.status = 0;
}

void regionedgemaps() {
  bfedgemaps(region90(bfmaptab.regfaces), bfmaptab.regface, region90(bfmaptab.regedges),
             region90(bfmaptab.regdrawn), bfmaptab.regedge);
}

void pcstrghl(Pcall& c) {
  c.status = 1;
  Partloop& pl = partphase::partloop;
  // Each command starts from nothing, so new highlights replace the old ones. "clrghl" matches
  // neither branch below and therefore does just this.
  for (int d = 0; d < 3; ++d)
    for (hxint r = 0; r < maxhlindex; ++r) pl.hlindex[d][r] = pl.hlinterval[d][r] = 0;
  // Interval r lies between partitions r and r + 1, so marking 2 to 5 sets intervals 2, 3 and 4.
  // The ends may come in either order, and what falls outside the arrays is dropped.
  const auto mark = [&pl](int d, hxint a, hxint b) {
    if (a > b) std::swap(a, b);
    for (hxint r = a; r < b && r <= maxhlindex; ++r)
      if (r >= 1) pl.hlinterval[d][r - 1] = 1;
  };
  if (wordis(c.word, "strghl")) {
    hxint st = 0;
    readregion(0, st);
    if (st != 0) return;
    const hxint* g = idxtab.regin;
    // A direction with extent highlights the intervals it spans, and a direction without one
    // highlights its single index line.
    for (int d = 0; d < 3; ++d) {
      if (g[d + 3] > g[d]) mark(d, g[d], g[d + 3]);
      else if (g[d] >= 1 && g[d] <= maxhlindex) pl.hlindex[d][g[d] - 1] = 1;
    }
  } else if (wordis(c.word, "strghli")) {
    hxint st = 0;
    readprog(st);
    if (st != 0) return;
    for (int d = 0; d < 3; ++d) {
      const hxint n = progtab.n[d];
      const hxint* l = progtab.list[d];
      for (hxint q = 0; q < n; ++q) {
        // A pair with a 0 entry marks nothing: 0 only separates groups.
        if (q + 1 < n && l[q] != 0 && l[q + 1] != 0) mark(d, std::llabs(l[q]), std::llabs(l[q + 1]));
        if (l[q] < 0 && -l[q] <= maxhlindex) pl.hlindex[d][-l[q] - 1] = 1;
      }
    }
  }
  c.status = 0;
  // The picture is redrawn only when plotting is on and both selections succeed. The status is
  // already 0, so a run without a picture still succeeds, and the redraw hook may be null.
  if (parmget(parm::noplot) == 0 && vpselect(1) != 0 && vpselect(2) != 0) {
    compwindow(-1);
    if (uihooks.compwinredraw != nullptr) uihooks.compwinredraw(0, 0);
  }
}

void pcshtoso(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Shtosow::words, 50, s)) return;
  if (s.face != 0 || s.volume != 0) {
    inputerrtext(" error - illegal region for the shtoso command");
    return;
  }
  hxint onface = 0, involume = 0, edgedir = 0;
  // blockhit tells whether the selected point or edge lies on a face or inside a volume, and the
  // direction of the edge. The form is passed on as 1 for a plain region and 2 for a progression.
  blockhit(c.form == 0 ? 1 : 2, s.point, s.edge, onface, involume, edgedir);
  pbset(Shtosow::before, 0);
  pbset(Shtosow::after, 0);
  // Exactly one of the two must hold. A progression that meets both faces and volumes, or neither,
  // has no single meaning for the record and is refused.
  if (involume != 0 && onface == 0) {
    pbset(Shtosow::where, 2);
  } else if (onface != 0 && involume == 0) {
    pbset(Shtosow::where, 1);
  } else {
    inputerrtext(" error - mesh selection incompatible");
    return;
  }
  hxint id = 0;
  if (!readintval(" identification number:", id)) return;
  pbset(Shtosow::id, id);
  char w[8];
  if (readword(" I, J, or K index direction or EDGE:", w) != Status::ok) return;
  static constexpr Wordcode<hxint> fibres[] = {{"edge", 4}, {"i", 1}, {"j", 2}, {"k", 3}};
  // "edge" has code 4 in the table because 0 already stands for a word that was not found; it is
  // stored as 0 below.
  const hxint fibre = wordcode(w, fibres);
  if (fibre == 0) {
    inputerrtext(" error - illegal SHTOSO option");
    return;
  }
  pbset(Shtosow::fibre, fibre == 4 ? 0 : fibre);
  const bool solid = pb(Shtosow::where) == 2;
  // An index direction needs an edge inside a solid and must not run along that edge. The word
  // "edge" is the counterpart and is refused inside a solid.
  if (fibre != 4) {
    if (fibre == edgedir) {
      inputerrtext(" error - fiber and edge direction are the same");
      return;
    }
    if (!solid) {
      inputerrtext(" error - incompatible solid used for shel edge");
      return;
    }
    hxint before = 0, after = 0;
    if (!readintval(" number of nodes before edge:", before)) return;
    if (!readintval(" number of nodes after edge:", after)) return;
    if (before < 0 || after < 0) {
      inputerrtext(" error - number of nodes must be non-negative");
      return;
    }
    // The saturating sum keeps two huge counts from wrapping round to a small one. 4 and 4 pass, 4
    // and 5 do not: with the node of the edge itself, a fibre then has at most 9.
    if (satadd(before, after) >= 9) {
      inputerrtext(" error - number of nodes in a fiber exceeds 9");
      return;
    }
    // Both counts are now known to be small and non-negative, so the plain sum cannot overflow.
    if (before + after == 0) {
      inputerrtext(" error - total number of nodes must be positive");
      return;
    }
    pbset(Shtosow::before, before);
    pbset(Shtosow::after, after);
  } else if (solid) {
    inputerrtext(" error - incompatible shell edge within a solid");
    return;
  }
  pcstore(c, Plist::shtoso, Shtosow::words);
  c.status = 0;
}

}  // namespace hx
