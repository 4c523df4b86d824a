// The constraint cards of the keyword deck: see constrcards.h.
#include "output/lsdyna/constrcards.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/mpcgather.h"
#include "output/lsdyna/setcards.h"
#include "output/lsdyna/spclocal.h"
#include "partphase/sets/namedsets.h"

namespace hx {

// Each entry is a 64-bit word holding the bits of a double, so it is reinterpreted with bit_cast
// and not converted. For j below 1 the unsigned index wraps to a huge value, which does no harm
// because j is tested before the index is used.
double jointpenalty(const Mergedmesh& mesh, hxint j) {
  const auto at = static_cast<std::size_t>(j - 1);
  return j >= 1 && at < mesh.jointpenalties.size() ? std::bit_cast<double>(mesh.jointpenalties[at]) : 0.0;
}

// The words lie joint after joint, so with the 20 words per joint that the header names, word 2 of
// joint 3 is at index 20 * 2 + 1 = 41. The functions below read joints through this bounds test,
// and an absent word looks to them like an empty one.
hxint meshjointword(const Mergedmesh& mesh, hxint j, hxint k) {
  const auto at = static_cast<std::size_t>(Mergedmesh::jointwords * (j - 1) + k - 1);
  return j >= 1 && k >= 1 && k <= Mergedmesh::jointwords && at < mesh.joints.size() ? mesh.joints[at] : 0;
}
// The division drops an incomplete record at the end of the table, so loops up to this count meet
// whole joints only.
hxint meshjointcount(const Mergedmesh& mesh) { return static_cast<hxint>(mesh.joints.size()) / Mergedmesh::jointwords; }

// Kinds 10 and 11 are refused here because nodeconstrcards writes them. The range 1 to 6 also
// keeps the index into the keyword table of jointcards valid, so a new kind needs an entry there
// as well.
bool jointwritten(const Mergedmesh& mesh, hxint j) {
  const hxint kind = meshjointword(mesh, j, 1);
  if (kind < 1 || kind > 6) return false;
  for (hxint k = 2; k <= 17; ++k)
    if (meshjointword(mesh, j, k) != 0) return true;
  return false;
}

// Two node indices that were merged into one number give a single entry, so callers that test the
// size of the list count distinct nodes. The linear search is cheap, as there are at most 16 words
// to look at.
std::vector<hxint> jointmergednodes(const Mergedmesh& mesh, hxint j) {
  std::vector<hxint> out;
  for (hxint k = 2; k <= 17; ++k) {
    const hxint i = meshjointword(mesh, j, k);
    if (i <= 0) continue;
    const hxint m = mesh.nodes.merged(i);
    if (m > 0 && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  return out;
}

std::vector<hxint> nsetmergednodes(const Mergedmesh& mesh, hxint set) {
  std::vector<hxint> nodes;
  if (set < 1) return nodes;
  // One flag per merged number: each taken once, in the order of the set.
  std::vector<bool> seen(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, false);
  // The rewind must come before the first nsetnext, and the walk ends at the first nonzero st
  // without using the node of that call.
  nsetrewind(set);
  hxint node = 0, st = 0;
  for (nsetnext(set, node, st); st == 0; nsetnext(set, node, st)) {
    const hxint m = mesh.nodes.merged(node);
    // The upper bound protects the flags, which have one place per merged number plus the unused
    // place 0.
    if (m <= 0 || m > mesh.nodes.nmerged || seen[static_cast<std::size_t>(m)]) continue;
    seen[static_cast<std::size_t>(m)] = true;
    nodes.push_back(m);
  }
  return nodes;
}

// Two sources feed this group, the joints of kinds 10 and 11 and the constraint records of kind
// 30. They share one heading and one list of set names, so both loops must stay in one function or
// hand that state on.
void nodeconstrcards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  bool headed = false;
  // The heading is put out by the first card that needs it, after the tests that may refuse a
  // joint, so a deck without such constraints gets no empty group.
  auto heading = [&] {
    if (headed) return;
    headed = true;
    kwheading("NODAL CONSTRAINTS ");
    kwcomment(19, -1);
  };
  std::vector<hxint> names;
  for (hxint j = 1; j <= meshjointcount(mesh); ++j) {
    const hxint kind = meshjointword(mesh, j, 1);
    if (kind == 10) {
      const std::vector<hxint> list = jointmergednodes(mesh, j);
      // Word 19 holds the translational freedoms, and without any there is nothing to write. Word
      // 18, the rotational ones, only causes a warning further down, and the joint is still
      // written with its translations.
      if (meshjointword(mesh, j, 19) == 0) {
        putmsgtext(" warning - illegal unconstrained joint set " + msgi(j, 3) + " ignored");
        continue;
      }
      if (list.size() < 2) {
        putmsgtext(" warning - too few nodes in joint constraint set " + msgi(j, 3) + " ignored");
        continue;
      }
      if (meshjointword(mesh, j, 18) != 0)
        putmsgtext(" warning - rotational constraints in joint set " + msgi(j, 3) + " ignored");
      heading();
      if (names.empty()) names = nsetnumnames();
      ++k.nodesets;
      const hxint s = nsetid(0, names);
      // The set goes out in two calls: the first gives the identifier s and the first node, the
      // second passes -1 for the identifier and hands over the rest. At least two nodes are left
      // at this point, so neither call is empty.
      setlistcard(0, s, "NODE", list.data(), 1);
      setlistcard(0, -1, "NODE", list.data() + 1, static_cast<hxint>(list.size()) - 1);
      deckput("*CONSTRAINED_NODE_SET");
      // The mask keeps the lowest three bits, so the index stays within 0 to 7 whatever else the
      // word holds.
      Cardline().i(s).i(kwdofcode[meshjointword(mesh, j, 19) & 7]).put();
    } else if (kind == 11) {
      const std::vector<hxint> list = jointmergednodes(mesh, j);
      if (list.empty()) continue;
      heading();
      deckput("*CONSTRAINED_SPOTWELD");
      Cardline().i(deckid(Idkind::node, list[0])).i(list.size() >= 2 ? deckid(Idkind::node, list[1]) : 0).put();
    }
  }
  // The multiple point constraints of the constraint list: a node set of
  // their distinct nodes and the freedoms they share. One without a
  // translational freedom still takes its set identifier.
  const std::span<const std::int64_t> cl = mesh.constraints;
  // A constraint record has ten words, and the bound leaves out a shorter remainder at the end of
  // the list.
  for (std::size_t r = 0; r + 10 <= cl.size(); r += 10) {
    if (cl[r] != 30) continue;
    const hxint set = constraintdeckset(cl, r);
    if (set < 1) continue;
    const std::vector<hxint> nodes = nsetmergednodes(mesh, set);
    if (nodes.size() < 2) continue;
    heading();
    // Any nonzero flag counts as 1 and the first weighs most: the flags 1, 0, 1 give the index 4 +
    // 0 + 1 = 5. This is the same three-bit index that word 19 of a joint supplies above.
    const hxint dof = kwdofcode[4 * (cl[r + 2] != 0 ? 1 : 0) + 2 * (cl[r + 3] != 0 ? 1 : 0) + (cl[r + 4] != 0 ? 1 : 0)];
    if (names.empty()) names = nsetnumnames();
    ++k.nodesets;
    const hxint s = nsetid(0, names);
    if (dof == 0) continue;
    setlistcard(0, s, "NODE", nodes.data(), 1);
    setlistcard(0, -1, "NODE", nodes.data() + 1, static_cast<hxint>(nodes.size()) - 1);
    deckput("*CONSTRAINED_NODE_SET");
    Cardline().i(s).i(dof).put();
  }
  mpcrotationsleft(mesh, Outcode::lsdyna_keyword, "*CONSTRAINED_NODE_SET cards");
}

// With 5 materials in the model, the pair (2, 7) is counted for the warning, while (0, 3) is
// dropped without a word because it names no material at all. The bound p + 1 also passes over an
// unpaired last word.
std::vector<std::pair<hxint, hxint>> rigidmergepairs(const Mergedmesh& mesh, const char* deck) {
  std::vector<std::pair<hxint, hxint>> pairs;
  hxint undefined = 0;
  for (std::size_t p = 0; p + 1 < mesh.rigidmerges.size(); p += 2) {
    const hxint master = mesh.rigidmerges[p], slave = mesh.rigidmerges[p + 1];
    if (master <= 0 || slave <= 0) continue;
    // A material beyond the model's has no card of the deck to merge.
    if (master > mesh.mats.count || slave > mesh.mats.count) ++undefined;
    else pairs.emplace_back(master, slave);
  }
  if (undefined > 0)
    putmsgtext(" warning - " + counted(undefined, "rigid body merge (rigbm) names", "rigid body merges (rigbm) name") +
               " a material the model does not define: left out of the " + deck + " deck");
  return pairs;
}

// The pairs are fetched once, so their warning is said once for the deck, even when no pair
// remains and neither heading nor card is written.
void rigidmergecards() {
  const Mergedmesh& mesh = deckmesh();
  bool headed = false;
  for (const auto& [master, slave] : rigidmergepairs(mesh, "LS-DYNA keyword")) {
    if (!headed) kwheading("RIGID BODY MERGES ");
    headed = true;
    deckput("*CONSTRAINED_RIGID_BODIES");
    Cardline().i(master).i(slave).put();
  }
}

// The joints are counted before anything is put out, because the heading precedes the first card
// and must not appear alone. Both passes use jointwritten, so they agree on which joints count.
void jointcards() {
  const Mergedmesh& mesh = deckmesh();
  hxint count = 0;
  for (hxint j = 1; j <= meshjointcount(mesh); ++j)
    if (jointwritten(mesh, j)) ++count;
  if (count == 0) return;
  static constexpr const char* kinds[6] = {"SPHERICAL", "REVOLUTE", "CYLINDRICAL", "PLANAR", "UNIVERSAL",
                                           "TRANSLATIONAL"};
  kwheading("JOINTS ");
  kwcomment(24, 0);
  for (hxint j = 1; j <= meshjointcount(mesh); ++j) {
    if (!jointwritten(mesh, j)) continue;
    const hxint kind = meshjointword(mesh, j, 1);
    std::string key = std::string("*CONSTRAINED_JOINT_") + kinds[kind - 1];
    // The keyword is padded to a fixed 32 characters, 19 for the common part and 13 for
    // TRANSLATIONAL, the longest kind. REVOLUTE, with 8 letters, is followed by 5 blanks.
    key.resize(19 + 13, ' ');
    deckput(key);
    kwcomment(24, j);
    std::string card;
    // Six node fields of ten characters come before the penalty. A place without a node in the
    // deck is filled with blanks and not skipped, since otherwise the later nodes and the penalty
    // would slide into the wrong fields.
    for (hxint q = 2; q <= 7; ++q) {
      const hxint m = mesh.nodes.merged(meshjointword(mesh, j, q));
      card += meshjointword(mesh, j, q) > 0 && m > 0 ? fmti(deckid(Idkind::node, m), 10) : std::string(10, ' ');
    }
    realfield10(card, jointpenalty(mesh, j));
    deckput(card);
  }
}

// The groups are walked only to number them for the warning. A group with the counts 2 and 1 takes
// 2 + 3 = 5 words, so the next one starts five words on.
void shelltosolidcards() {
  const Mergedmesh& mesh = deckmesh();
  // Each group: its shell and solid material counts, then the materials.
  std::string groups;
  hxint g = 0;
  for (std::size_t at = 0; at + 2 <= mesh.shelltosolid.size();) {
    const hxint m = mesh.shelltosolid[at], n = mesh.shelltosolid[at + 1];
    // A negative count would spoil the step to the next group, so the walk stops there, and the
    // groups found before it are still named.
    if (m < 0 || n < 0) break;
    ++g;
    groups += (g > 1 ? ", " : "") + std::to_string(g);
    at += 2 + static_cast<std::size_t>(m + n);
  }
  if (g == 0) return;
  putmsgtext(" warning - the shell-to-solid constraints between part sets (groups " + groups +
             ") are not written: *CONSTRAINED_SHELL_TO_SOLID ties a shell node to a node set");
}

}  // namespace hx

namespace hx {

// The records are gathered first and then matched against the materials in ascending order, which
// fixes the order of the result whatever the order of the records. Model 20 marks a rigid
// material; a record naming another material yields nothing here, and extranodecards warns of it.
std::vector<std::pair<hxint, std::vector<hxint>>> rigidextranodes(const Mergedmesh& mesh) {
  std::vector<std::pair<hxint, hxint>> extras;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == 6) extras.emplace_back(rec[Ncw::node], rec[1]);
  }
  std::vector<std::pair<hxint, std::vector<hxint>>> out;
  const Mergedmats& mats = mesh.mats;
  for (hxint m = 1; m <= mats.count && !extras.empty(); ++m) {
    if (!mats.has(m) || mats.header(m, Matint::model) != 20) continue;
    std::vector<hxint> nodes;
    for (const auto& [node, mat] : extras) {
      // Repeats are dropped within one material only, so a node given to two rigid materials
      // appears in both lists.
      const hxint merged = mesh.nodes.merged(node);
      if (mat == m && merged > 0 && std::find(nodes.begin(), nodes.end(), merged) == nodes.end())
        nodes.push_back(merged);
    }
    if (!nodes.empty()) out.emplace_back(m, std::move(nodes));
  }
  return out;
}

// The records are read here for the warnings alone, one by one and with the node index they carry.
// The cards come from rigidextranodes, which applies the same rigid test, so a change to the test
// belongs in both places.
void extranodecards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  // The extra nodes: node index and rigid material of each record.
  std::vector<std::pair<hxint, hxint>> extras;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == 6) extras.emplace_back(rec[Ncw::node], rec[1]);
  }
  if (extras.empty()) return;
  kwheading("CONSTRAINED EXTRA NODES FOR RIGID BODIES ");
  kwcomment(23, -1);
  const Mergedmats& mats = mesh.mats;
  auto rigid = [&](hxint m) { return mats.has(m) && mats.header(m, Matint::model) == 20; };
  Warnlimit problems;
  for (const auto& [node, m] : extras) {
    // The rigid test stands first so that take() is called for refused records only; a good record
    // must not use up the limit on warnings.
    if (rigid(m) || !problems.take()) continue;
    problems.say(" warning - extra node " + msgi(node, 8) +
                 (m <= 0 || m > mats.count ? " has an invalid material" : " does not have a rigid material"));
    problems.say("           node not included in CONSTRAINED EXTRA NODES list");
  }
  std::vector<hxint> names;
  for (const auto& [m, nodes] : rigidextranodes(mesh)) {
    if (names.empty()) names = nsetnumnames();
    ++k.nodesets;
    const hxint s = nsetid(0, names);
    // rigidextranodes returns no material with an empty list, so the first node exists. With a
    // single node the second call is given a count of 0.
    setlistcard(0, s, "NODE", nodes.data(), 1);
    setlistcard(0, -1, "NODE", nodes.data() + 1, static_cast<hxint>(nodes.size()) - 1);
    deckput("*CONSTRAINED_EXTRA_NODES_SET");
    Cardline().i(m).i(s).put();
  }
  problems.close(" There were " + msgi(problems.count(), 8) + " warnings writing CONSTRAINED EXTRA NODES list");
}

}  // namespace hx

namespace hx {

// A rigid body fills three records in a row, the first marked 31, which is why the loop stops two
// records before the end. A body whose members were all taken earlier is dropped along with its
// values.
std::vector<Nodalrigid> nodalrigids(const Mergedmesh& mesh) {
  std::vector<Nodalrigid> out;
  const std::span<const std::int64_t> list = mesh.constraints;
  const hxint records = static_cast<hxint>(list.size()) / 10;
  auto word = [&](hxint r, hxint w) { return list[static_cast<std::size_t>(10 * (r - 1) + w - 1)]; };
  // The flags outlive the single body, so the first one to name a node keeps it: with the sets {4,
  // 5} and {5, 6} the second body gets node 6 alone.
  std::vector<char> taken(static_cast<std::size_t>(mesh.nodes.nmerged + 1), 0);
  for (hxint r = 1; r + 2 <= records; ++r) {
    if (word(r, 1) != 31) continue;
    Nodalrigid b;
    // The option values, in the order of the rigid body's three records.
    for (hxint q = 0; q < 8; ++q) b.v[q] = std::bit_cast<double>(word(r, 3 + q));
    for (hxint q = 0; q < 9; ++q) {
      b.v[8 + q] = std::bit_cast<double>(word(r + 1, 2 + q));
      b.v[17 + q] = std::bit_cast<double>(word(r + 2, 2 + q));
    }
    // The members not taken by an earlier rigid body.
    const hxint set = constraintdeckset(list, static_cast<std::size_t>(10 * (r - 1)));
    if (set >= 1) {
      nsetrewind(set);
      hxint node = 0, st = 0;
      for (nsetnext(set, node, st); st == 0; nsetnext(set, node, st)) {
        const hxint m = mesh.nodes.merged(node);
        if (m <= 0 || taken[static_cast<std::size_t>(m)] != 0) continue;
        taken[static_cast<std::size_t>(m)] = 1;
        b.nodes.push_back(m);
      }
    }
    if (!b.nodes.empty()) out.push_back(std::move(b));
  }
  return out;
}

// Neither the output system v[0] nor the rigid material v[18] is looked at. A body that has only
// these is plain, and its short card carries 0 in the field of the system.
bool Nodalrigid::plain() const {
  for (hxint q = 1; q <= 17; ++q)
    if (v[q] != 0.0) return false;
  return true;
}

// Halves go away from zero, so 2.5 becomes 3. The tests come before the conversion because the
// result of lround is not defined for a value that does not fit.
hxint Nodalrigid::rounded(double x) {
  return std::isfinite(x) && std::fabs(x) < 9e18 ? static_cast<hxint>(std::lround(x)) : 0;
}

void nodalrigidcards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  std::vector<hxint> names;
  bool headed = false;
  for (const Nodalrigid& b : nodalrigids(mesh)) {
    const double* v = b.v;
    const double *com = v + 1, *inertia = v + 6, *trv = v + 12, *rtv = v + 15;
    const double trm = v[4];
    hxint cid = Nodalrigid::rounded(v[0]), lcid = Nodalrigid::rounded(v[5]);
    const hxint rgm = Nodalrigid::rounded(v[18]);
    const std::vector<hxint>& nodes = b.nodes;
    if (!headed) kwheading("NODAL RIGID BODIES");
    headed = true;
    if (names.empty()) names = nsetnumnames();
    ++k.nodesets;
    const hxint s = nsetid(0, names);
    setlistcard(0, s, "NODE", nodes.data(), 1);
    setlistcard(0, -1, "NODE", nodes.data() + 1, static_cast<hxint>(nodes.size()) - 1);
    if (b.plain()) {
      deckput("*CONSTRAINED_NODAL_RIGID_BODY");
      Cardline().i(rgm).i(0).i(s).put();
      continue;
    }
    if (cid != 0) {
      // The system gets a card of its own under a fresh identifier, written before the keyword of
      // the rigid body so that it does not land among that body's cards. An undefined system is
      // replaced by 0.
      if (cid >= 1 && cid <= mesh.nsystems && localsysdefined(mesh, cid)) {
        const hxint id = idoffsets.lsys + ++k.csys;
        localsyscard(mesh, cid, id);
        cid = id;
      } else {
        cid = 0;
      }
    }
    // The inertia system gets no card of its own. This flag goes into the mass card and announces
    // the last card, so the two uses of it must stay in step.
    const bool ircs = lcid >= 1 && lcid <= mesh.nsystems && localsysdefined(mesh, lcid);
    deckput("*CONSTRAINED_NODAL_RIGID_BODY_INERTIA");
    Cardline().i(rgm).i(cid).i(s).put();
    Cardline().r(com[0]).r(com[1]).r(com[2]).r(trm).i(ircs ? 1 : 0).put();
    Cardline c3;
    for (hxint q = 0; q < 6; ++q) c3.r(inertia[q]);
    c3.put();
    Cardline().r(trv[0]).r(trv[1]).r(trv[2]).r(rtv[0]).r(rtv[1]).r(rtv[2]).put();
    if (ircs) {
      auto w = [&](hxint q) { return mesh.sysword(lcid, q); };
      // The words are taken in steps of three, first 4, 7, 10 and then 5, 8, 11, and not in the
      // order they are stored.
      Cardline().r(w(4)).r(w(7)).r(w(10)).r(w(5)).r(w(8)).r(w(11)).put();
    }
  }
}

}  // namespace hx

namespace hx {

// A weld with fewer than two nodes is passed over silently, while one whose first two include a
// node missing from the deck is counted for the closing warning. Further nodes of a weld are not
// looked at.
void spotweldcards() {
  const Mergedmesh& mesh = deckmesh();
  const hxint defs = static_cast<hxint>(mesh.weldprops.size()) / Mergedmesh::weldpropwords;
  std::vector<hxint> refs;
  hxint lost = 0;
  for (hxint i = 1; i <= mesh.nwelds(); ++i) {
    const hxint p = mesh.weldnodes(i, refs);
    if (refs.size() < 2) continue;
    // A node of the mesh by its deck identifier, a node number as typed as
    // it stands.
    hxint n[2] = {};
    bool indeck = true;
    for (int e = 0; e < 2; ++e) {
      const hxint r = refs[static_cast<std::size_t>(e)];
      const hxint m = r > 0 ? mesh.nodes.merged(r) : 0;
      // A reference of -120 is written as 120. A reference of 0, or a positive one without a
      // merged number, leaves the weld out.
      if (r > 0 && m > 0) n[e] = deckid(Idkind::node, m);
      else if (r < 0) n[e] = -r;
      else indeck = false;
    }
    if (!indeck) {
      ++lost;
      continue;
    }
    Cardline card;
    card.i(n[0]).i(n[1]);
    // Without a valid definition the card holds the two nodes alone. This test also guards the
    // accessors below, which index the definitions with p and check nothing themselves.
    if (p <= 0 || p > defs) {
      deckput("*CONSTRAINED_SPOTWELD");
      card.put();
      continue;
    }
    auto word = [&](hxint w) { return mesh.weldprops[static_cast<std::size_t>(Mergedmesh::weldpropwords * (p - 1) + w - 1)]; };
    auto real = [&](hxint w) { return std::bit_cast<double>(word(w)); };
    const hxint nf = word(11);
    const bool filtered = nf > 0 && real(12) != unsetreal;
    deckput(filtered ? "*CONSTRAINED_SPOTWELD_FILTERED_FORCE" : "*CONSTRAINED_SPOTWELD");
    // The failure forces, exponents, time and plastic strain: the fields
    // after the last one given are left off.
    hxint last = 10;
    while (last >= 5 && real(last) == unsetreal) --last;
    // An unset value before the last given one is left empty to hold its place: with words 5 and 7
    // given, last is 7 and word 6 becomes an empty field. With none given, last ends at 4 and the
    // loop does not run.
    for (hxint w = 5; w <= last; ++w) {
      if (real(w) == unsetreal) card.empty();
      else card.r(real(w));
    }
    card.put();
    if (filtered) Cardline().i(nf).r(real(12)).put();
  }
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " spot welds on nodes not in the deck are not written");
}

}  // namespace hx
