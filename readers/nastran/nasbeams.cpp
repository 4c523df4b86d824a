// The other NASTRAN elements of the element sweep: CSHEAR as a shell,
// CELAS1 and CELAS2 as springs (CELAS2 with a spring material of its own
// values), CBEAM, CBEND, CBAR, CTUBE and CROD as 2-node beams with their
// cross section, orientation, pin flags and offsets, and RBE2 as a spot
// weld of its grids.
#include <bit>
#include <string>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/spotwelds.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// Card fields count from 1 and ival and rval from 0, so field k is ival[k - 1]. A field that is no
// id, or a material lookup giving 0, ends in handled with no shell added; a corner whose node
// lookup gives 0 ends in failed.
Nasgot cshear(const Nasentry& e) {
  for (int k = 2; k <= 7; ++k)
    if (!nasid(e, k)) return Nasgot::handled;
  hxint n[4];
  for (int q = 0; q < 4; ++q)
    if ((n[q] = nasnode(e.ival[3 + q], e.line)) == 0) return Nasgot::failed;
  const hxint m = naselemmat(naspk::shear, e.ival[2], true, e.ival[1]);
  if (m == 0) return Nasgot::handled;
  Nasstate& ns = st();
  // The record starts as zeros, so a material with no entry in shellthick leaves the four corner
  // thicknesses at zero. Reals go into these integer words by their bits, not converted.
  hxint rec[17] = {};
  for (int q = 0; q < 4; ++q) {
    rec[Fc4w::nodes + q] = n[q];
    ns.shellnodes.push_back(n[q]);
  }
  rec[Fc4w::mat] = m;
  rec[Fc4w::kind] = 1;
  // The panel's thickness its PSHEAR's.
  if (const auto t = ns.shellthick.find(m); t != ns.shellthick.end())
    for (int q = 0; q < 4; ++q) rec[Fc4w::thick + q] = std::bit_cast<hxint>(t->second);
  scrfc4put(rec);
  // Records and shells have separate counts; the element list below takes the shell's number, not
  // the record's.
  meshadd(&Meshcounts::nface4rec);
  const hxint s = meshadd(&Meshcounts::nshell4);
  // The element's code is 8 times its number plus 1 for a shell, and 8 times its number for a
  // beam: shell 5 is 41, beam 5 is 40.
  ns.elems.push_back({e.ival[1], 8 * s + 1});
  if (matreal(m, static_cast<Matreal>(100)) != 3.0 && naswarnwanted())
    naspropwarn(" warning - NASTRAN  CSHEAR  element " + fmti(e.ival[1], 10) + ", line " + nasline(e.line, 10), "");
  return Nasgot::handled;
}

// The direction in field k as one bit, three bits apart, so that each direction has its own octal
// digit: 1 gives 1, 2 gives 8, 3 gives 64 and 6 gives 32768. Anything but an integer from 1 to 6
// gives 0.
hxint dofcode(const Nasentry& e, int k) {
  if (!e.is(k, naskind::integer)) return 0;
  const hxint c = e.ival[k - 1];
  return c >= 1 && c <= 6 ? hxint{1} << (3 * (c - 1)) : 0;
}

// The two entries share fields 4 to 7 and differ in field 3: a property id for CELAS1, the
// stiffness itself for CELAS2. A card of the wrong form adds no spring.
Nasgot spring(const Nasentry& e, bool two) {
  const bool ok = e.is(2, naskind::integer) && (two ? e.is(3, naskind::real) : e.is(3, naskind::integer)) &&
                  nasrule(e, 4, 7, "I-") && (!two || nasrule(e, 8, 9, "R-"));
  if (!ok) return Nasgot::handled;
  // Each end is a flag that it has a node, the node, and its direction bit. An end without a grid
  // id keeps flag and node 0.
  hxint end[2][3] = {};
  for (int q = 0; q < 2; ++q) {
    const int f = 4 + 2 * q;
    if (nasid(e, f)) {
      end[q][0] = 1;
      if ((end[q][1] = nasnode(e.ival[f - 1], e.line)) == 0) return Nasgot::failed;
    }
    end[q][2] = dofcode(e, f + 1);
  }
  Nasstate& ns = st();
  hxint mat = 0;
  if (!two) {
    hxint q = 0;
    for (std::size_t i = 0; i < ns.pelas.size() && q == 0; ++i)
      if (ns.pelas[i] == e.ival[2]) q = static_cast<hxint>(i) + 1;
    mat = ns.springbase + q;
  } else {
    // A blank GE or S is no value, as a PELAS's is.
    const double k = e.rval[2], ge = e.is(8, naskind::real) ? e.rval[7] : unsetreal,
                 s = e.is(9, naskind::real) ? e.rval[8] : unsetreal;
    // The CELAS2 materials are numbered after those of the PELAS list, so that list must not grow
    // once one is made. With springbase 4 and two PELAS, the first is 7.
    const hxint first = ns.springbase + static_cast<hxint>(ns.pelas.size());
    // A material made earlier for the same three values is used again, so equal springs share one.
    for (hxint j = 1; j <= ns.celas2mats && mat == 0; ++j) {
      const hxint at = Spdw::words * (first + j - 1);
      if (wareal(wa::springs58, at + 2) == k && wareal(wa::springs58, at + 3) == ge && wareal(wa::springs58, at + 4) == s)
        mat = first + j;
    }
    if (mat == 0) {
      mat = first + ++ns.celas2mats;
      const hxint at = Spdw::words * (mat - 1);
      waensure(wa::springs58, Spdw::words * mat);
      for (hxint w = 1; w <= Spdw::words; ++w) wasetint(wa::springs58, at + w, 0);
      wasetint(wa::springs58, at + 1, 10);
      wasetreal(wa::springs58, at + 2, k);
      wasetreal(wa::springs58, at + 3, ge);
      wasetreal(wa::springs58, at + 4, s);
      // The count is raised, never lowered, to take in the new material.
      if (featcounts.spd < mat) setfeatcount(&Featcounts::spd, mat);
    }
  }
  // The new spring goes after the whole records that the array's length holds; its words count
  // from 1, three for each end, then the material and the scale.
  const hxint r = walen(wa::springdamp) / Mergedmesh::springwords;
  waensure(wa::springdamp, Mergedmesh::springwords * (r + 1));
  const hxint at = Mergedmesh::springwords * r;
  for (hxint w = 1; w <= Mergedmesh::springwords; ++w) wasetint(wa::springdamp, at + w, 0);
  for (int q = 0; q < 2; ++q)
    for (int w = 0; w < 3; ++w) wasetint(wa::springdamp, at + 1 + 3 * q + w, end[q][w]);
  wasetint(wa::springdamp, at + 7, mat);
  // Its force unscaled, as a spring the command gives no "amp".
  wasetreal(wa::springdamp, at + 8, 1.0);
  return Nasgot::handled;
}

// What sets one beam entry apart from another, so that one routine can read them all.
struct Beamkind {
  std::int64_t word;
  const char* entry;
  const char* name;  // in its 8 columns
  const char* props;  // the property entries it takes
  hxint kind;
  // The section types accepted for the entry; an entry with a single type names it twice.
  double types[2];
  bool orient;
  int lines;  // continuation lines read
};

// Reads the main card, then the continuation lines its kind has, into one 2-node beam record. The
// entry is copied because its fields are still needed for the warning after s.more has read on.
Nasgot beam(Nassweep& s, const Beamkind& k) {
  const Nasentry e = s.e;
  if (k.orient && !e.is(6, naskind::integer) && !nasrule(e, 6, 8, "R-")) return Nasgot::handled;
  if (!nasid(e, 2) || !(e.is(3, naskind::blank) || nasid(e, 3)) || !nasid(e, 4) || !nasid(e, 5)) return Nasgot::handled;
  const hxint eid = e.ival[1];
  hxint rec[27] = {}, grp[3] = {};
  if ((rec[0] = nasnode(e.ival[3], e.line)) == 0 || (rec[1] = nasnode(e.ival[4], e.line)) == 0) return Nasgot::failed;
  Nasstate& ns = st();
  // A blank property field stands for a property with the element's own id; naselemmat is told
  // whether the id was given.
  const hxint pid = e.is(3, naskind::integer) ? e.ival[2] : eid;
  const hxint m = naselemmat(k.kind, pid, e.is(3, naskind::integer), eid);
  if (m == 0) return Nasgot::handled;
  hxint sect = 0;
  // A section's number follows from its pair's place in the list: with sectbase 10, the third pair
  // is section 13. The search stops at the first pair of this id and kind, and a section of
  // another type leaves sect 0.
  for (std::size_t p = 0; p < ns.sectpairs.size() && sect == 0; ++p) {
    if (ns.sectpairs[p].id != pid || ns.sectpairs[p].value != k.kind) continue;
    const hxint n = ns.sectbase + static_cast<hxint>(p) + 1;
    const double type = bsd::Section{n}.get(57);
    if (type == k.types[0] || type == k.types[1]) sect = n;
    break;
  }
  // Offsets start as unset rather than 0, so those the continuation line leaves blank stay unset.
  for (int w = 10; w <= 15; ++w) rec[w] = std::bit_cast<hxint>(unsetreal);
  rec[20] = std::bit_cast<hxint>(unsetreal);
  if (!k.orient) {
    for (int w = 17; w <= 19; ++w) rec[w] = std::bit_cast<hxint>(unsetreal);
  } else if (e.is(6, naskind::integer)) {
    if ((rec[2] = nasnode(e.ival[5], e.line)) == 0) return Nasgot::failed;
    for (int w = 17; w <= 19; ++w) rec[w] = std::bit_cast<hxint>(unsetreal);
  } else {
    // The orientation vector is taken from the first grid: with that grid at (1, 2, 3), the vector
    // (0, 0, 1) gives the point (1, 2, 4).
    const auto a = static_cast<std::size_t>(nasgrid(e.ival[3]) - 1);
    const double base[3] = {ns.x[a], ns.y[a], ns.z[a]};
    for (int q = 0; q < 3; ++q)
      rec[17 + q] = std::bit_cast<hxint>(e.is(6 + q, naskind::real) ? e.rval[5 + q] + base[q] : 0.0);
  }
  if (std::string_view(k.entry) == "CBEND" && e.is(9, naskind::integer)) rec[24] = e.ival[8];
  Nasentry c;
  // The limit is tested first, so a kind with no continuation lines does not call s.more here.
  if (k.lines >= 1 && s.more(c)) {
    for (int q = 0; q < 2; ++q) {
      if (!c.is(2 + q, naskind::integer)) continue;
      hxint code = 0, err = 0;
      octpackdigits(c.ival[1 + q], code, err);
      rec[8 + q] = code;
    }
    for (int q = 0; q < 6; ++q)
      if (c.is(4 + q, naskind::real)) rec[10 + q] = std::bit_cast<hxint>(c.rval[3 + q]);
    if (k.lines >= 2 && s.more(c)) {
      if (c.is(2, naskind::integer)) rec[22] = c.ival[1];
      if (c.is(3, naskind::integer)) rec[23] = c.ival[2];
    }
  }
  rec[Bm2w::mat] = m;
  rec[21] = sect;
  scrbm2put(rec, grp);
  meshadd(&Meshcounts::nbeam2rec);
  const hxint number = meshadd(&Meshcounts::nbeam2);
  ns.elems.push_back({eid, 8 * number});
  // A beam without a section is still added; the warning tells of it.
  if (sect == 0 && naswarnwanted())
    naspropwarn(" warning - NASTRAN " + std::string(k.name) + " " + fmti(eid, 10) + ", line " + nasline(e.line, 10),
                std::string(11, ' ') + "Hexmaker beam element number " + fmti(number, 10) + " has no properties" +
                    naspropcause(pid, k.props));
  return Nasgot::handled;
}

// One node entry of a weld appended after the last.
void weldnode(hxint node, hxint prev) {
  // Entries number from 1. The new one ends the chain with -1, and the entry before it, if there
  // is one, is then linked to it.
  const hxint e = walen(wa::spotweldnodes) / Spwlinkw::words + 1;
  waensure(wa::spotweldnodes, Spwlinkw::words * e);
  const hxint at = Spwlinkw::words * (e - 1);
  wasetint(wa::spotweldnodes, at + Spwlinkw::node, node);
  wasetint(wa::spotweldnodes, at + Spwlinkw::kind, spwabsolute);
  wasetint(wa::spotweldnodes, at + Spwlinkw::next, -1);
  if (prev > 0) wasetint(wa::spotweldnodes, Spwlinkw::words * (prev - 1) + Spwlinkw::next, e);
}

// The first grid and those after it become one chain of weld nodes, under a definition shared by
// the welds of equal direction codes.
Nasgot rbe2(Nassweep& s) {
  const Nasentry e = s.e;
  if (!nasrule(e, 2, 5, "I")) {
    // The continuation lines of a refused entry are passed over with it.
    s.skiprest();
    return Nasgot::handled;
  }
  Nasstate& ns = st();
  // EID (field 2, not used), GN, CM, then GM1 on.
  hxint code = 0, err = 0;
  octpackdigits(e.ival[3], code, err);
  // The definition of the code among the part's own, made when new.
  hxint def = 0;
  for (std::size_t d = 0; d < ns.weldcodes.size() && def == 0; ++d)
    if (ns.weldcodes[d] == code) def = ns.weldbase + static_cast<hxint>(d) + 1;
  if (def == 0) {
    ns.weldcodes.push_back(code);
    def = ns.weldbase + static_cast<hxint>(ns.weldcodes.size());
    waensure(wa::spotweldarr, Spwdw::words * def);
    for (hxint w = 1; w <= Spwdw::words; ++w) wasetreal(wa::spotweldarr, Spwdw::words * (def - 1) + w, unsetreal);
    wasetint(wa::spotweldarr, Spwdw::words * (def - 1) + Spwdw::flags, code);
  }
  // All nodes are looked up before the weld's record is written, so a failed lookup leaves no
  // half-made weld.
  std::vector<hxint> nodes;
  hxint n = nasnode(e.ival[2], e.line);
  if (n == 0) return Nasgot::failed;
  nodes.push_back(n);
  // Fields that hold no integer, blanks among them, are skipped; a grid named twice is kept twice.
  auto take = [&](const Nasentry& l, int from) {
    for (int f = from; f <= 9; ++f) {
      if (!l.is(f, naskind::integer)) continue;
      if ((n = nasnode(l.ival[f - 1], l.line)) == 0) return false;
      nodes.push_back(n);
    }
    return true;
  };
  if (!take(e, 5)) return Nasgot::failed;
  Nasentry c;
  while (s.more(c))
    if (!take(c, 2)) return Nasgot::failed;
  const hxint w = spwcount() + 1;
  waensure(wa::spotweldptr, Spww::words * w);
  // Taken before the entries are appended: with 9 entries held, three nodes become 10, 11 and 12,
  // and first is 10.
  const hxint first = walen(wa::spotweldnodes) / Spwlinkw::words + 1;
  wasetint(wa::spotweldptr, Spww::words * (w - 1) + Spww::first, first);
  wasetint(wa::spotweldptr, Spww::words * (w - 1) + Spww::count, static_cast<hxint>(nodes.size()));
  wasetint(wa::spotweldptr, Spww::words * (w - 1) + Spww::def, def);
  hxint prev = 0;
  for (const hxint node : nodes) {
    weldnode(node, prev);
    prev = walen(wa::spotweldnodes) / Spwlinkw::words;
  }
  return Nasgot::handled;
}

}  // namespace

// Picks the routine by the entry's name; notmine tells the caller that the entry is none of these.
Nasgot nasotherelem(Nassweep& s) {
  const Nasentry& e = s.e;
  if (s.is(nasw("CSHEAR"))) return cshear(e);
  if (s.is(nasw("CELAS1"))) return spring(e, false);
  if (s.is(nasw("CELAS2"))) return spring(e, true);
  static constexpr Beamkind beams[] = {{nasw("CBEAM"), "CBEAM", " CBEAM  ", "PBEAM or PBCOMP", naspk::beam, {11, 12}, true, 2},
                                       {nasw("CBEND"), "CBEND", " CBEND  ", "PBEND", naspk::bend, {13, 14}, true, 0},
                                       {nasw("CTUBE"), "CTUBE", " CTUBE  ", "PTUBE", naspk::tube, {17, 17}, false, 0},
                                       {nasw("CBAR"), "CBAR", "  CBAR  ", "PBAR", naspk::bar, {15, 15}, true, 1},
                                       {nasw("CROD"), "CROD", "  CROD  ", "PROD", naspk::rod, {16, 16}, false, 0}};
  for (const Beamkind& k : beams)
    if (s.is(k.word)) return beam(s, k);
  if (s.is(nasw("RBE2"))) return rbe2(s);
  return Nasgot::notmine;
}

}  // namespace hx
