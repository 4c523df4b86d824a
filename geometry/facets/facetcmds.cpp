// The commands of every phase on facet surfaces: see facetcmds.h.
#include "geometry/facets/facetcmds.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/ioerr.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Exports a facet surface as two text files and moves single nodes of one, both through the same
// step: the surface's record in the workspace array is unpacked into plain vectors of nodes and
// facets. The export reads all its prompts, then writes the node file and, only if that succeeds,
// the element file. The node command changes its unpacked copy and stores a new record from it, so
// a refused identifier or coordinate leaves the surface as it was.
constexpr hxint vpunit = 33;

bool isfacet(hxint n) { return srftype(n) == 24 || srftype(n) == 61; }

double hw(hxint o, hxint w) { return wareal(wa::surfaces, o + w); }
// Counts are read as reals and rounded, so a word holding 11.9999 gives 12 where a plain cast
// would give 11.
hxint hcount(hxint o, hxint w) { return static_cast<hxint>(std::round(hw(o, w))); }

// One file name at the prompt; false (the message given when too long)
// when none was read.
bool filename(std::string_view prompt, std::string& name) {
  char buf[257];
  hxint st = 0;
  readfilename(prompt, buf, 256, st);
  // Status 1 ends the command silently; only a name that is too long gets a message here.
  if (st == 1) return false;
  if (st == -1) {
    inputerrtext(" error - filename too long (max of 256 characters)");
    return false;
  }
  name.assign(buf, trimlen(buf, 256));
  return true;
}

// Writes the lines to the file on unit 33; false after the report.
bool writefile(const std::string& name, const std::vector<std::string>& lines) {
  if (unitopen(vpunit, name, {.status = Fstatus::replace, .action = Faction::write, .atomic = true}) != 0) {
    inputerrtext(" error - cannot open file");
    return false;
  }
  for (const std::string& l : lines)
    if (const hxint st = unitwriteline(vpunit, l); st != 0) {
      (void)unitclose(vpunit, true);
      // The close's own result is dropped on purpose: st still holds the write's status, which is
      // the one to report.
      ioerrwrite(vpunit, st, true);
      return false;
    }
  if (const hxint st = unitclose(vpunit); st != 0) {
    ioerrclose(vpunit, st, true);
    return false;
  }
  return true;
}

}  // namespace

bool facetread(hxint n, std::vector<Vec3>& nodes, std::vector<Facet4>& facets) {
  // The range test comes first so that isfacet never looks up a number outside 1 to nsurf. On a
  // false return both vectors are left untouched.
  if (n < 1 || n > nsurf || !isfacet(n)) return false;
  const hxint o = srfentryword(n, srfword::offset);
  if (o < 0) return false;
  const hxint nn = hcount(o, facw::nn), nf = hcount(o, facw::nf);
  const hxint a = waint(wa::surfaces, o + facw::nodes);
  nodes.resize(static_cast<std::size_t>(nn));
  // Coordinates are stored by component, all x, then all y, then all z. With nn = 4, node 2 is
  // read from a + 2, a + 6 and a + 10.
  for (hxint k = 1; k <= nn; ++k)
    nodes[static_cast<std::size_t>(k - 1)] = {wareal(wa::surfaces, a + k), wareal(wa::surfaces, a + nn + k),
                                              wareal(wa::surfaces, a + 2 * nn + k)};
  facets.resize(static_cast<std::size_t>(nf));
  // Facets follow the header directly, four words each. Corner c = 2 of the second facet (f = 1)
  // is word 4 + 2 + 1 = 7 after the header.
  for (hxint f = 0; f < nf; ++f)
    for (int c = 0; c < 4; ++c)
      facets[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] =
          waint(wa::surfaces, o + facw::header + 4 * f + c + 1);
  return true;
}

void vpwrite() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" ViewPoint surface number:", r, n) != Status::ok) return;
  if (n < 1 || n > nsurf) {
    inputerrtext(" error - surface does not exist");
    return;
  }
  char name[8];
  if (readword(" name of surface:", name) != Status::ok) return;
  std::string nodefile, elemfile;
  if (!filename(" new node file name:", nodefile) || !filename(" new element file name:", elemfile)) return;
  // This test keeps "does not exist" apart from "wrong type", since facetread returns the same
  // false for both.
  if (srfentryword(n, srfword::offset) < 0 || srftype(n) < 1) {
    inputerrtext(" error - surface does not exist");
    return;
  }
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  if (!facetread(n, nodes, facets)) {
    inputerrtext(" error - surface is the wrong type");
    return;
  }
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // The number written is the node's place in the vector from 1, the numbering the facet corners
    // use, so the element lines need no renumbering.
    std::string l = fmti(static_cast<hxint>(k + 1), 8);
    for (double v : {nodes[k].x, nodes[k].y, nodes[k].z}) l.append(" ").append(fmtpe(v, 13, 5));
    lines.push_back(l);
  }
  if (!writefile(nodefile, lines)) return;
  lines.clear();
  // The label takes all 8 characters by length, as name has no room for a terminator.
  const std::string label(name, 8);
  for (const Facet4& f : facets) {
    std::string l = label;
    const int m = f[3] == f[2] ? 3 : 4;
    for (int c = 0; c < m; ++c) l.append(fmti(f[static_cast<std::size_t>(c)], 8));
    lines.push_back(l);
  }
  (void)writefile(elemfile, lines);
}

hxint facetnodeset(hxint mode, Coordselect select) {
  char text[80];
  if (readname(" surface point identifier:", text) != Status::ok) return 0;
  const std::string id(text, trimlen(text, 80));
  auto fail = [](hxint st, const char* msg) {
    inputerrtext(msg);
    return st;
  };
  // For "12.5.3" the two dots give surface 12, polygon 5 and corner 3; an empty part, as in
  // "1..2", is refused with status 1.
  const std::size_t p1 = id.find('.');
  const std::size_t p2 = p1 == std::string::npos ? std::string::npos : id.find('.', p1 + 1);
  if (p2 == std::string::npos) return fail(1, " error - illegal node point identifier");
  std::string third = id.substr(p2 + 1);
  if (const std::size_t b = third.find(' '); b != std::string::npos) third.resize(b);
  const std::string part[3] = {id.substr(0, p1), id.substr(p1 + 1, p2 - p1 - 1), third};
  hxint v[3];
  for (int k = 0; k < 3; ++k) {
    if (part[k].empty()) return fail(1, " error - illegal node point identifier");
    // A part that does not convert becomes 0 and fails the range tests below, so it returns 2, 3
    // or 4 according to its place, not 1.
    if (!numtoint(part[k], v[k])) v[k] = 0;
  }
  const hxint s = v[0], f = v[1], k = v[2];
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  if (s < 1 || s > nsurf || !facetread(s, nodes, facets))
    return fail(2, " error - surface is the wrong type or does not exist");
  if (f < 1 || f > static_cast<hxint>(facets.size()))
    return fail(3, " error - illegal polygon number in the node identifier");
  const Facet4& poly = facets[static_cast<std::size_t>(f - 1)];
  // A triangle's fourth corner only repeats the third, so it cannot be named.
  if (k < 1 || k > 4 || (k == 4 && poly[3] == poly[2]))
    return fail(4, " error - illegal node number in the node identifier");
  const hxint node = poly[static_cast<std::size_t>(k - 1)];
  // A node number that the record does not hold is refused, never used.
  if (node < 1 || node > static_cast<hxint>(nodes.size()))
    return fail(4, " error - illegal node number in the node identifier");
  // All flags start as not selected; select sets to 0 those to be prompted for.
  hxint flag[3] = {1, 1, 1};
  bool ended = false;
  if (!select(flag[0], flag[1], flag[2], ended)) return ended ? 0 : 5;
  static constexpr std::string_view prompts[3] = {" x-direction:", " y-direction:", " z-direction:"};
  double val[3] = {0.0, 0.0, 0.0};
  for (int c = 0; c < 3; ++c) {
    if (flag[c] != 0) continue;
    hxint iv = 0;
    if (readreal(prompts[c], val[c], iv) != Status::ok) return 0;
  }
  // Facets refer to nodes by number, so moving this one entry moves the corner in every facet that
  // shares it.
  Vec3& p = nodes[static_cast<std::size_t>(node - 1)];
  double* pc[3] = {&p.x, &p.y, &p.z};
  for (int c = 0; c < 3; ++c)
    if (flag[c] == 0) *pc[c] = mode == 0 ? val[c] : *pc[c] + val[c];
  // The record again around the moved node: its box and buckets follow it.
  const hxint o = srfentryword(s, srfword::offset);
  // The transform is copied out of the present record before facetstore is called, so that the new
  // record can carry it on.
  double xf[12];
  for (int w = 0; w < 12; ++w) xf[w] = wareal(wa::surfaces, o + facw::xform + w);
  // Type, parameters, display and igesdir words are taken over unchanged. The offset comes from
  // facetstore, so srfdefine may run only after that call has returned 0.
  Srfdef d;
  d.type = srftype(s);
  const Srfentry e = srfentryof(s);
  for (int w = 0; w < srfparmwords; ++w) d.p[w] = e.p[w];
  d.display = srfentryword(s, srfword::display);
  d.word5 = srfentryword(s, srfword::igesdir);
  if (facetstore(nodes, facets, xf, d.offset) != 0) return 0;
  hxint found = 0;
  srfdefine(s, d, found);
  return 0;
}

}  // namespace hx
