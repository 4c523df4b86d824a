// The shells of a flat index block: see shellmake.h.
#include "partphase/build/shellmake.h"

#include "part/partidx.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "core/codetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/orienttri.h"
#include "part/xfstack.h"
#include "part/bitfield.h"
#include "partphase/build/buildstate.h"
#include "partphase/holes/holemark.h"
#include "partphase/holes/holemesh.h"
#include "part/regiontests.h"
#include "part/meshcounts.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/orientremap.h"

namespace hx {

namespace {

// The shell records are arrays of integer words, so a real goes in as its unchanged bit pattern,
// not converted to a whole number.
hxint bits(double v) { return std::bit_cast<hxint>(v); }

// Sets bit n of the reversed-shell bits (work array 198) when it lies in the
// array: a build with more shells than the bits sized leaves the rest.
void reversedbit(hxint n) {
  // Each word holds 64 bits counted from 0: an array of 2 words takes n from 0 to 127.
  if (n < 0 || n >= 64 * walen(wa::facesetopbits)) return;
  bfput1(wordptr(wabase(wa::facesetopbits)), n, 1);
}

}  // namespace

// Each face flag has two bits of its own, so values up to 2 never run into the next. Flags 1, 0,
// 0, 1, 2, 2 with first 1 give 1 + 64 + 512 + 2048 + 4096 = 6721.
hxint shellflags(const hxint face[6], hxint first) {
  return face[0] + 4 * face[1] + 16 * face[2] + 64 * face[3] + 256 * face[4] + 1024 * face[5] +
         4096 * first;
}

void shellfaces(const hxint at[3], const hxint box[6], const hxint last[3], int flat, hxint face[6]) {
  // Face flags (i-high, i-low, j-high, j-low, k-high, k-low).
  for (int d = 0; d < 3; ++d) {
    if (d == flat) {
      face[2 * d] = face[2 * d + 1] = 2;
    } else {
      // Both flags are 1 where the box is a single cell wide. With box low 1 and last 3 at step 2,
      // cell 1 gets only the low flag and cell 3 only the high one.
      face[2 * d] = at[d] >= last[d] ? 1 : 0;
      face[2 * d + 1] = at[d] == box[d] ? 1 : 0;
    }
  }
}

// Walks the cells i fastest and drops a cell for a transition side, a hole, a position off the
// grid, material 0 or an unnumbered corner. What remains is oriented, stored as a record and
// entered in the map. The node numbers must stand in the grid beforehand, except under a material
// remap, which numbers them here.
void shellblock(const Nodegrid& g, const hxint box[6], const hxint last[3],
                const hxint trflags[6], hxint& first) {
  const hxint s = idxtab.nodestep;
  if (s != 2 && codehas(genstate.code, Cap::noblockshells)) return;
  // The flat direction: k before j before i.
  const int flat = box[2] == box[5] ? 2 : (box[1] == box[4] ? 1 : 0);
  hxint found = 0, sign = 0;
  double ref[3] = {};
  // Asked once for the block: found, sign and ref then serve every cell, and with found 0 the
  // shells keep the node order of the grid.
  shellorient(box, found, sign, ref);
  const hxint ssf = ssfkind(box);
  const double t = genstate.thick;
  const bool quad = s == 2;
  const bool centre = quad && uses27nodes();
  const Elemnodeoffs& o = elemnodeoffs;
  std::int64_t* map = scratchstretch(flat);
  const double handed = xfstack.handed;
  for (hxint k = box[2]; k <= last[2]; k += s) {
    // A flagged side loses its whole row of cells. In the flat direction the one layer is both
    // first and last, so either flag there leaves the block without shells.
    if ((k == box[2] && trflags[2] != 0) || (k >= last[2] && trflags[5] != 0)) continue;
    for (hxint j = box[1]; j <= last[1]; j += s) {
      if ((j == box[1] && trflags[1] != 0) || (j >= last[1] && trflags[4] != 0)) continue;
      for (hxint i = box[0]; i <= last[0]; i += s) {
        if ((i == box[0] && trflags[0] != 0) || (i >= last[0] && trflags[3] != 0)) continue;
        if (holemeshes.cut && inhole(holestate.groups, i, j, k, -(flat + 1))) continue;
        const hxint at[3] = {i, j, k};
        hxint face[6];
        shellfaces(at, box, last, flat, face);
        const int npos = quad ? (centre ? 9 : 8) : 4;
        hxint pos[9];
        bool inside = true;
        for (int n = 0; n < npos; ++n) {
          const hxint pi = i + o.di[n], pj = j + o.dj[n], pk = k + o.dk[n];
          inside = inside && pi >= 1 && pj >= 1 && pk >= 1 && pi <= g.ni && pj <= g.nj && pk <= g.nk;
          // Once a position falls off the grid, 1 stands in for the rest so that g.at is not asked
          // for a place outside; the cell is dropped after the loop.
          pos[n] = inside ? g.at(pi, pj, pk) : 1;
        }
        if (!inside) continue;
        hxint mat = genstate.mat;
        if (genstate.remap != 0) {
          double x[8], y[8], z[8];
          for (int n = 0; n < 4; ++n) {
            x[n] = g.get(0, pos[n]);
            y[n] = g.get(1, pos[n]);
            z[n] = g.get(2, pos[n]);
          }
          matremap(x, y, z, i, j, k, mat, flat + 1);
          // A cell remapped to material 0 gets no shell, and leaving before the numbering keeps it
          // from giving numbers to nodes that no element may use.
          if (mat == 0) continue;
          for (int n = 0; n < npos; ++n) {
            const hxint w = g.code(pos[n]);
            // Neighbouring cells share nodes: one numbered by an earlier cell now holds a positive
            // word and keeps it.
            if (w >= -99 && w <= -1) numbernode(g, pos[n]);
          }
        }
        hxint nodes[4];
        bool numbered = true;
        for (int n = 0; n < 4; ++n) {
          nodes[n] = g.code(pos[n]);
          // The unset word is compared by name because being at least 1 does not rule it out.
          numbered = numbered && nodes[n] >= 1 && nodes[n] != unsetnode;
        }
        if (!numbered) continue;
        hxint reversed = 0;
        if (found != 0) {
          double x[3], y[3], z[3];
          for (int n = 0; n < 3; ++n) {
            x[n] = g.get(0, pos[n]);
            y[n] = g.get(1, pos[n]);
            z[n] = g.get(2, pos[n]);
          }
          orienttri(x, y, z, nodes, ref, sign, handed, reversed);
        }
        const hxint flags = shellflags(face, first);
        if (quad) {
          // The bit index is taken before the count goes up, as an offset from firstshell; after
          // meshadd it would be one too high. The linear branch keeps the same order.
          if (reversed != 0) reversedbit(mesh.nshell8 - genstate.firstshell);
          hxint rec[26] = {};
          for (int n = 0; n < 4; ++n) rec[n] = nodes[n];
          // Turning a shell round exchanges two opposite edges, so mid-side nodes 5 and 7 change
          // places while 4 and 6 stay.
          const int mids[4] = {4, reversed != 0 ? 7 : 5, 6, reversed != 0 ? 5 : 7};
          for (int n = 0; n < 4; ++n) rec[4 + n] = g.code(pos[mids[n]]);
          rec[8] = centre ? g.code(pos[8]) : 0;
          rec[10] = mat;
          for (int n = 0; n < 4; ++n) rec[11 + n] = bits(t);
          rec[19] = flags;
          rec[22] = bits(genstate.offset);
          rec[Fc8w::srfpair] = ssf;
          meshadd(&Meshcounts::nshell8);
          meshadd(&Meshcounts::nface8rec);
          scrfc8put(rec);
          // The count already includes this shell, so it is the shell's own number: the 12th is
          // stored as -12. Grid positions count from 1 and the map from 0, hence the - 1.
          map[g.at(i, j, k) - 1] = -mesh.nshell8;
        } else {
          meshadd(&Meshcounts::nface4rec);
          if (reversed != 0) reversedbit(mesh.nshell4 - genstate.firstshell);
          meshadd(&Meshcounts::nshell4);
          map[g.at(i, j, k) - 1] = -mesh.nshell4;
          hxint rec[17] = {};
          for (int n = 0; n < 4; ++n) rec[n] = nodes[n];
          rec[4] = mat;
          rec[5] = genstate.intset;
          for (int n = 0; n < 4; ++n) rec[6 + n] = bits(t);
          rec[13] = bits(genstate.offset);
          rec[14] = flags;
          rec[Fc4w::srfpair] = ssf;
          scrfc4put(rec);
        }
        // Reached only when a shell was stored, so cells skipped above leave the first-element
        // flag for the next one.
        first = 0;
      }
    }
  }
}

}  // namespace hx
