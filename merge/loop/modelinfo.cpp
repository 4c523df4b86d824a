// The model summary of the merge phase: see modelinfo.h.
#include "merge/loop/modelinfo.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/features/featdefs.h"
#include "analysis/features/jointdefs.h"
#include "core/mergedmesh.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/picstate.h"
#include "merge/conditions/pointwords.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/sets/nearelem.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

// A count that is not 0, on a line of its own.
hxint line(hxint n, std::string_view label) {
  // A count of 0 or less prints nothing, but n is returned unchanged, so the caller can add up its
  // total whether or not a line appeared.
  if (n > 0) putmsgtext("  " + fmti(n, 10) + std::string(label));
  return n;
}

// The shells of kind k by their distinct merged corners: quadrilateral,
// triangular, degenerate.
void shells(const Setmesh& m, hxint k, std::string_view order) {
  hxint n[3] = {};
  setelems(k, m, [&](const Setelem& e) {
    hxint d[4], c = 0;
    // Collects the different merged corners in d, with c as their count; a corner whose merged
    // number is below 1 is passed over. Merged corners 5, 6, 7, 7 give c = 3, a triangular shell,
    // while 5, 6, 5, 6 give c = 2, a degenerate one.
    for (int q = 0; q < 4; ++q) {
      const hxint g = m.mergedof(e.nodes[q]);
      if (g >= 1 && std::find(d, d + c, g) == d + c) d[c++] = g;
    }
    ++n[c == 4 ? 0 : c == 3 ? 1 : 2];
  });
  const std::string o(order);
  line(n[0], o + " quad shells");
  line(n[1], o + " triangular shells");
  line(n[2], o + " degenerate shells");
}

// The bricks of kind k by their true shape.
void bricks(const Setmesh& m, hxint k, std::string_view order) {
  const bool quad = k == 4;
  hxint n[5] = {};
  setelems(k, m, [&](const Setelem& e) {
    hxint rows[20] = {}, out[20] = {};
    // Only the first e.nn entries are filled; the rest of the 20 stay 0 for a brick with fewer
    // nodes.
    for (hxint q = 0; q < e.nn; ++q) rows[q] = m.repof(e.nodes[q]);
    const hxint s = brickshape(m, rows, quad ? 2 : 1, out);
    // For quadratic bricks s is a node count, turned here into a corner count so that both orders
    // share the five counters: s = 15 becomes 6 and lands in n[1], the wedges. Any value outside
    // the four shapes ends in n[4], degenerate.
    const hxint corners = quad ? (s == 20 ? 8 : s == 15 ? 6 : s == 13 ? 5 : s == 10 ? 4 : 0) : s;
    ++n[corners == 8 ? 0 : corners == 6 ? 1 : corners == 5 ? 2 : corners == 4 ? 3 : 4];
  });
  const std::string o(order);
  const char* labels[5][2] = {{" 8 node hexahedron elements", " 20 node hexahedron elements"},
                              {" 6 node wedge elements", " 15 node wedge elements"},
                              {" 5 node pyramid elements", " 13 node pyramid elements"},
                              {" 4 node tetrahedron elements", " 10 node tetrahedron elements"},
                              {" 8 node degenerate elements", " 20 node degenerate elements"}};
  for (int s = 0; s < 5; ++s) line(n[s], o + labels[s][quad ? 1 : 0]);
}

// Bulk springs and dampers: the elements of the definitions with both ends.
hxint bulksprings() {
  const hxint ndef = walen(wa::springs58) / Spdw::words, nent = walen(wa::springs59) / Spdelemw::words;
  hxint n = 0;
  for (hxint d = 1; d <= ndef; ++d) {
    const hxint cnt = waint(wa::springs58, Spdw::words * (d - 1) + Spdw::count);
    const hxint before = waint(wa::springs58, Spdw::words * (d - 1) + Spdw::before);
    // The elements of a definition follow the ones counted in its before word: before = 4 and cnt
    // = 3 give elements 5 to 7. The bounds keep e from 1 to nent, so a count larger than the table
    // reads nothing past its end.
    for (hxint e = std::max<hxint>(before + 1, 1); e <= before + cnt && e <= nent; ++e)
      if (waint(wa::springs59, Spdelemw::words * (e - 1) + Spdelemw::first) != 0 &&
          waint(wa::springs59, Spdelemw::words * (e - 1) + Spdelemw::second) != 0)
        ++n;
  }
  return n;
}

// Numbered springs and dampers with both ends given: a node (kind 1) or a
// defined point mass (kind 2).
hxint numberedsprings() {
  constexpr hxint words = 14;
  const hxint nspd = walen(wa::springdamp) / words, npm = walen(wa::ptmass117) / pmasswords;
  hxint n = 0;
  for (hxint s = 1; s <= nspd; ++s) {
    bool ends = true;
    // Each end is a pair of words, kind then number: words 1 and 2 for the first end, 4 and 5 for
    // the second.
    for (const hxint w0 : {1, 4}) {
      const hxint kind = waint(wa::springdamp, words * (s - 1) + w0), v = waint(wa::springdamp, words * (s - 1) + w0 + 1);
      // The test of v against npm must come before the point mass record is read, since v is its
      // index.
      if (kind < 1 || v < 1) ends = false;
      else if (kind == 2 && (v > npm || waint(wa::ptmass117, pmasswords * (v - 1) + 1) < 1)) ends = false;
    }
    if (ends) ++n;
  }
  return n;
}

// Counts the records of both point mass tables whose first word is positive; other records are
// taken as empty.
hxint pointmasses() {
  hxint n = 0;
  for (const hxint a : {wa::ptmass116, wa::ptmass117})
    for (hxint r = 1; r <= walen(a) / pmasswords; ++r)
      if (waint(a, pmasswords * (r - 1) + 1) > 0) ++n;
  return n;
}

// The joints that have a node in a slot.
hxint joints() {
  hxint n = 0;
  for (hxint j = 1; j <= jointcount; ++j)
    for (hxint s = 1; s <= jointslots; ++s)
      if (jointnode(j, s) != 0) {
        ++n;
        // One filled slot is enough; without the break a joint with three nodes would count three
        // times.
        break;
      }
  return n;
}

}  // namespace

void meshsummary() {
  putmsgtext(std::string_view(titles.picture, 80));
  const Setmesh m = setmesh();
  // any gathers the counts so that the warning at the end comes only when the sum is 0.
  hxint any = line(parmget(parm::nparts), " parts");
  any += line(parmget(parm::lastnode), " nodes after merging");
  any += line(mesh.nbeam2, " linear beams");
  shells(m, 1, " linear");
  bricks(m, 2, " linear");
  any += line(mesh.nbeam3, " quadratic beams");
  shells(m, 3, " quadratic");
  bricks(m, 4, elemorder.kind == 3 ? " triquadratic" : " quadratic");
  // shells and bricks return nothing, so mesh totals are added here instead of their printed
  // counts.
  any += mesh.nshell4 + mesh.nbrick8 + mesh.nshell8;
  any += line(bulksprings(), " bulk springs/dampers");
  any += line(numberedsprings(), " numbered springs/dampers");
  any += line(pointmasses(), " point masses");
  any += line(joints(), " joints");
  if (any == 0) putmsgtext(" warning - there are no components to this model");
}

}  // namespace hx
