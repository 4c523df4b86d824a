// The set editor's work with the model: see seteditor.h.
#include "gui/tools/seteditor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/polysets.h"
#include "gui/tools/setedsave.h"
#include "gui/tools/setfaces.h"
#include "gui/tools/toolstate.h"
#include "gui/windows/builttext.h"
#include "gui/windows/textwin.h"
#include "gui/x11/xdisplay.h"
#include "merge/mesh/gather.h"
#include "part/bitfield.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The one save under way, kept between idle turns: setedsave starts it, setedsavenext takes it
// further, and while pending() holds a second save is refused.
Setsaver saver;

// Appends the pieces in order. A piece that wants a new command gets one only while builtwaiting()
// is false; otherwise its text goes in without that flag.
void hand(const std::vector<Setpiece>& pieces) {
  for (const Setpiece& p : pieces) (void)cmdappend(p.text, p.newcmd && !builtwaiting(), p.endline, false);
}

// The snapshot the save works on: the members numbered as the set
// commands read them.
Setsnap snapshot(std::string_view name) {
  // The snapshot holds copies of the members and counts, so edits made after it is taken do not
  // alter it.
  const Seteditstate& st = setedit();
  const Mergedmesh& m = mrgview();
  const Mergedcounts& c = m.counts;
  Setsnap s;
  s.kind = st.kind;
  s.name = std::string(name);
  switch (st.kind) {
    case setkind::nodes: {
      // Node index i is saved as its merged number (the merged node
      // table's, which the pictures read too).
      const hxint n = parmget(parm::nodesize);
      // A node table too short for its columns ends the work here, before any merged number is
      // read from it.
      if (n < 1 || walen(wa::work7) < nodecols * n) return s;
      std::vector<hxint> numbers;
      for (hxint i = 1; i <= n; ++i)
        if (seteditget(i)) numbers.push_back(waint(wa::work7, nodecolpos(n, Nodecol::merged, i)));
      // The bit map is sized by the greatest merged number found, which is why the numbers are
      // gathered before a bit is set: a greatest number of 130 gives 3 words, room for bits 0 to
      // 191.
      for (const hxint v : numbers) s.limit = std::max(s.limit, v);
      s.bits.assign(static_cast<std::size_t>(s.limit / 64 + 1), 0);
      for (const hxint v : numbers)
        if (v >= 1) bfput1(s.bits.data(), v, 1);
      return s;
    }
    case setkind::shells: s.limit = c.nshell4; break;
    case setkind::bricks: s.limit = c.nbrick8; break;
    case setkind::beams: s.limit = c.nbeam2; break;
    case setkind::qshells: s.limit = c.nshell8; break;
    case setkind::qbricks: s.limit = c.nbrick20; break;
    case setkind::qbeams: s.limit = c.nbeam3; break;
    case setkind::faces:
      s.nb = c.nbrick8;
      s.ns = c.nshell4;
      s.nqb = c.nbrick20;
      s.nqs = c.nshell8;
      break;
    // These are the cumulative counts stored with the members, not fresh ones, since the facet
    // bits have a meaning only against the counts they were set with.
    case setkind::polygons: s.cum = st.cum; break;
    default: break;
  }
  s.bits = st.members;
  return s;
}

// The element kind of the store for an editor kind (0 none).
hxint storekind(hxint kind) {
  // The store numbers the element kinds in another order than the editor, so a setkind value must
  // pass through here before it is used as a store kind or, less 1, as an index into the counts.
  switch (kind) {
    case setkind::shells: return 1;
    case setkind::bricks: return 2;
    case setkind::qshells: return 3;
    case setkind::qbricks: return 4;
    case setkind::beams: return 5;
    case setkind::qbeams: return 6;
    default: return 0;
  }
}

// The elements of an editor kind.
hxint kindcount(hxint kind, const Setedcounts& n) {
  switch (kind) {
    case setkind::shells: return n.ns;
    case setkind::bricks: return n.nb;
    case setkind::qshells: return n.nqs;
    case setkind::qbricks: return n.nqb;
    case setkind::beams: return n.nbm;
    case setkind::qbeams: return n.nqbm;
    default: return 0;
  }
}

// The face bit of a stored face key of face kind k (1 linear shells, 2
// linear brick faces, 3 quadratic shells, 4 quadratic brick faces); -1
// for a value that names no face of the mesh.
hxint facebitof(hxint k, hxint h, const Setedcounts& n) {
  if (k == 1 || k == 3) {
    // A shell key holds the element number above its lowest bit, and that bit is dropped: keys 20
    // and 21 both name shell 10.
    const hxint e = h >> 1;
    const hxint count = k == 1 ? n.ns : n.nqs;
    if (e < 1 || e > count) return -1;
    // The bits run in four blocks: linear brick faces, linear shells, quadratic brick faces,
    // quadratic shells. With nb = 10, ns = 5 and nqb = 2, linear shell 3 has bit 63 and quadratic
    // shell 1 has bit 60 + 5 + 12 + 1 = 78.
    return k == 1 ? 6 * n.nb + e : 6 * n.nb + n.ns + 6 * n.nqb + e;
  }
  // A brick key holds the face code in its low three bits and the brick number above them.
  const hxint b = h >> 3, code = h & 7;
  const hxint count = k == 2 ? n.nb : n.nqb;
  const hxint slot = setedfaceslot(code);
  if (b < 1 || b > count || slot == 0) return -1;
  // Each brick takes six bits: slot 3 of linear brick 2 has bit 6 + 3 = 9.
  return (k == 2 ? 0 : 6 * n.nb + n.ns) + 6 * (b - 1) + slot;
}

}  // namespace

Setedcounts setedcountsnow() {
  const Mergedmesh& m = mrgview();
  const Mergedcounts& c = m.counts;
  // The list starts with cum(0) = 0, so its length less 1 is the number of surface entries and its
  // last value the total of facets.
  const std::vector<hxint> cum = polycounts();
  return Setedcounts{m.nodes.n, c.nshell4, c.nbrick8, c.nbeam2, c.nshell8, c.nbrick20, c.nbeam3,
                     static_cast<hxint>(cum.size()) - 1, cum.back()};
}

Setsaved setedsave(std::string_view field) {
  const std::string_view name = setedname8(field);
  if (name.empty()) return Setsaved::blank;
  if (!setednameok(name)) {
    xbell();
    textwinnl();
    textwinputv(" error - a set name is letters, digits, _ - . + (at most 8)", -1, 1);
    return Setsaved::badname;
  }
  if (saver.pending()) {
    xbell();
    return Setsaved::busy;
  }
  // The mesh may have grown since the membership was last sized, so it is lengthened before the
  // snapshot is taken.
  setedgrow(setedcountsnow());
  textwinnl();
  textwinputv(" Saving Set " + std::string(name), -1, 1);
  std::vector<Setpiece> pieces;
  if (!saver.start(snapshot(name), pieces)) return Setsaved::empty;
  hand(pieces);
  // One request brings one call of setedsavenext, which must ask again itself while lines remain.
  toolrequest(toolreq::setwrite);
  return Setsaved::started;
}

void setedsavenext() {
  std::vector<Setpiece> pieces;
  const bool more = saver.next(pieces);
  // The pieces are handed on before more is looked at, so those of the last turn are not lost.
  hand(pieces);
  if (more) toolrequest(toolreq::setwrite);
}

bool setedsaving() { return saver.pending(); }

hxint setedopen(std::string_view name) {
  const std::string_view n8 = setedname8(name);
  if (n8.empty()) return 0;
  // The lookups get the name filled with blanks to 8 characters: "ab" is followed by six blanks.
  const std::string padded = std::string(n8) + std::string(8 - n8.size(), ' ');
  const Setedcounts counts = setedcountsnow();
  const hxint kind = setedit().kind;
  if (kind == setkind::nodes) {
    const hxint set = nsetlookup(padded);
    if (set < 2) return 0;
    // The old set is emptied only after the name was found, so an unknown name leaves it as it
    // was; the other kinds keep the same order.
    setedclear(counts);
    nsetrewind(set);
    // A damaged list cannot make the walk run past the node count.
    for (hxint k = 0; k <= counts.n; ++k) {
      hxint row = 0, status = 0;
      nsetnext(set, row, status);
      if (status != 0) break;
      (void)seteditput(row, 1);
    }
    // A node set answers with its number, so an empty one still differs from a name not found.
    return set;
  }
  if (const hxint ek = storekind(kind); ek != 0) {
    const hxint set = esetlookup(padded);
    if (set < 2) return 0;
    setedclear(counts);
    hxint total = 0;
    std::vector<hxint> cnt(esetkinds, 0);
    esetcount(set, cnt.data());
    const hxint m = cnt[static_cast<std::size_t>(ek - 1)];
    // At least one element is allocated, so the list has storage even when the set has no member
    // of the kind.
    std::vector<hxint> list(static_cast<std::size_t>(m > 0 ? m : 1));
    esetmembers(set, ek, list.data(), total, m);
    const hxint limit = kindcount(kind, counts);
    hxint loaded = 0;
    for (hxint k = 0; k < total; ++k) {
      const hxint e = list[static_cast<std::size_t>(k)];
      // An element already set is not counted again: 7, 7, 9 within the limit load as 2.
      if (e >= 1 && e <= limit && !seteditget(e)) loaded += seteditput(e, 1) ? 1 : 0;
    }
    return loaded;
  }
  if (kind == setkind::faces) {
    const hxint set = fsetlookup(padded);
    if (set < 2) return 0;
    setedclear(counts);
    hxint loaded = 0;
    for (hxint k = 1; k <= fsetkinds; ++k)
      for (const hxint e : fsetentries(set, k)) {
        const hxint bit = facebitof(k, setkey(fsetentryword(e, 1)), counts);
        if (bit >= 0 && !seteditget(bit)) loaded += seteditput(bit, 1) ? 1 : 0;
      }
    return loaded;
  }
  if (kind == setkind::polygons) {
    const hxint set = psetlookup(padded);
    if (set < 2) return 0;
    setedclear(counts);
    std::vector<hxint> cum = polycounts();
    hxint loaded = 0;
    for (const auto& [s, f] : psetmembers(set)) {
      // A member naming no facet of the surface table is skipped.
      if (s < 1 || s >= static_cast<hxint>(cum.size())) continue;
      // Facet f of entry s has bit cum(s - 1) + f - 1: with counts 0, 4, 10, facet 3 of entry 2
      // has bit 6, and f may run to 10 - 4 = 6.
      const hxint first = cum[static_cast<std::size_t>(s - 1)];
      if (f < 1 || f > cum[static_cast<std::size_t>(s)] - first) continue;
      if (!seteditget(first + f - 1)) loaded += seteditput(first + f - 1, 1) ? 1 : 0;
    }
    // The counts used for the bits are stored with them, so that a later save reads the bits by
    // the same counts.
    seteditpolys(std::move(cum));
    return loaded;
  }
  return 0;
}

void setedsavereset() {
  saver = Setsaver{};
  settoolaction(toolreq::setwrite, setedsavenext);
}

}  // namespace hx
