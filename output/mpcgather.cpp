// The multipoint constraints as the deck writers take them: see
// mpcgather.h.
#include "output/mpcgather.h"

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <utility>

#include "core/codetable.h"
#include "core/sortrand.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint nodesetmpc = 30;   // constraint list: a node set constrained together
constexpr hxint sharedjoint = 10;  // joint table: a shared constraint
constexpr hxint rigidbody = 31;      // constraint list: a rigid body of a node set (three units)
constexpr std::size_t constraintwords = 10;
// The word of the set's name: the last of the unit of an mpc, of the third
// unit of a rigid body.
constexpr std::size_t mpcnameword = 9, rigidnameword = 29;

// The commands and names said by constraintdeckset in this deck.
std::set<std::pair<hxint, std::string>> saidsets;

}  // namespace

hxint constraintdeckset(std::span<const std::int64_t> cl, std::size_t r) {
  const hxint kind = r < cl.size() ? static_cast<hxint>(cl[r]) : 0;
  const std::size_t at = r + (kind == rigidbody ? rigidnameword : mpcnameword);
  if ((kind != nodesetmpc && kind != rigidbody) || at >= cl.size()) return 0;
  const hxint packed = static_cast<hxint>(cl[at]);
  const hxint set = constraintnset(static_cast<hxint>(cl[r + 1]), packed);
  if (set == 0 && packed != 0) {
    std::string name = constraintsetname(packed);
    name.erase(name.find_last_not_of(' ') + 1);
    if (saidsets.emplace(kind, name).second)
      putmsgtext(" warning - node set " + name + " does not exist: its " +
                 (kind == rigidbody ? "rigid body" : "mpc constraint") + " is not written");
  }
  return set;
}

void constraintdeckreset() { saidsets.clear(); }

std::vector<hxint> nsetdecknodes(hxint n, const Decknumber& number) {
  std::vector<hxint> out;
  if (n < 1) return out;
  nsetrewind(n);
  hxint node = 0, st = 0;
  for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) {
    const hxint k = number(node);
    if (k == 0) continue;
    out.push_back(k);
  }
  // Each deck node once, at its first place.
  std::vector<hxint> seen = out;
  std::sort(seen.begin(), seen.end());
  if (std::adjacent_find(seen.begin(), seen.end()) == seen.end()) return out;
  std::vector<hxint> kept;
  kept.reserve(out.size());
  std::vector<char> taken(seen.size(), 0);
  for (const hxint k : out) {
    const std::size_t at = static_cast<std::size_t>(std::lower_bound(seen.begin(), seen.end(), k) - seen.begin());
    if (taken[at] != 0) continue;
    // every copy of k sorts to the same first place
    taken[at] = 1;
    kept.push_back(k);
  }
  return kept;
}

std::vector<Nodesetmpc> nodesetmpcs(const Mergedmesh& mesh) {
  std::vector<Nodesetmpc> out;
  const std::span<const std::int64_t> cl = mesh.constraints;
  hxint position = 0;
  for (std::size_t r = 0; r + constraintwords <= cl.size(); r += constraintwords) {
    ++position;
    if (cl[r] != nodesetmpc) continue;
    Nodesetmpc m;
    m.position = position;
    m.set = constraintdeckset(cl, r);
    for (int k = 0; k < 6; ++k) m.dof[k] = cl[r + 2 + static_cast<std::size_t>(k)] != 0;
    m.sid = static_cast<hxint>(cl[r + 8]);
    out.push_back(m);
  }
  return out;
}

namespace {

// " warning - the rotations (rx, ry, rz) of 2 mpc constraints are left out
// of the DYNA3D deck: its nodal constraint cards hold translations only".
void rotationsleft(hxint left, const char* one, const char* many, Outcode deck, std::string_view cards) {
  if (left > 0)
    putmsgtext(" warning - the rotations (rx, ry, rz) of " + counted(left, one, many) + " are left out of the " +
               std::string(codedesc(deck) != nullptr ? codedesc(deck)->title : "") + " deck: its " + std::string(cards) +
               " hold translations only");
}

}  // namespace

void mpcrotationsleft(const Mergedmesh& mesh, Outcode deck, std::string_view cards) {
  hxint left = 0;
  for (const Nodesetmpc& m : nodesetmpcs(mesh)) {
    if (!m.dof[3] && !m.dof[4] && !m.dof[5]) continue;
    hxint count = 0;
    if (m.set >= 1) nsetcount(m.set, count);
    if (count > 0) ++left;
  }
  rotationsleft(left, "mpc constraint", "mpc constraints", deck, cards);
}

void jointrotationsleft(hxint left, Outcode deck, std::string_view cards) {
  rotationsleft(left, "shared constraint", "shared constraints", deck, cards);
}

std::vector<Sharedjoint> sharedjoints(const Mergedmesh& mesh, const Decknumber& number) {
  std::vector<Sharedjoint> out;
  const std::size_t w = Mergedmesh::jointwords;
  for (std::size_t j = 0; (j + 1) * w <= mesh.joints.size(); ++j) {
    const hxint* rec = mesh.joints.data() + j * w;
    if (rec[0] != sharedjoint) continue;
    Sharedjoint s;
    s.position = static_cast<hxint>(j) + 1;
    s.rotations = rec[17];
    s.translations = rec[18];
    for (int k = 1; k <= 16; ++k) {
      const hxint num = rec[k] != 0 ? number(rec[k]) : 0;
      if (num == 0) continue;
      if (!s.nodes.empty() && num == s.nodes[0]) continue;
      s.nodes.push_back(num);
    }
    if (s.nodes.size() > 2) hsorti(s.nodes.data() + 1, static_cast<hxint>(s.nodes.size()) - 1);
    s.nodes.erase(std::unique(s.nodes.begin(), s.nodes.end()), s.nodes.end());
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<Mpce> mpcerecords(const Mergedmesh& mesh) {
  std::vector<Mpce> out;
  const std::span<const std::int64_t> w = mesh.mpces;
  const auto size = static_cast<hxint>(w.size());
  auto word = [&](hxint k) { return k >= 1 && k <= size ? static_cast<hxint>(w[static_cast<std::size_t>(k - 1)]) : 0; };
  auto real = [&](hxint k) { return std::bit_cast<double>(static_cast<std::int64_t>(word(k))); };
  for (hxint at = 1; at + 5 <= size && word(at) >= 7;) {
    const hxint len = word(at), n = word(at + 1);
    const hxint next = at + len;
    if (next - 1 > size) break;
    Mpce e;
    e.id = word(at + 2);
    e.node = word(at + 3);
    e.dof = word(at + 4);
    e.kind = word(at + 5);
    e.constant = real(next - 1);
    if (e.kind == 1) {
      for (hxint t = 0; t < n && at + 8 + 3 * t < next; ++t) {
        Mpceterm term;
        const hxint packed[2] = {word(at + 6 + 3 * t), word(at + 7 + 3 * t)};
        term.setname = unpackname8(packed, 2);
        term.set = nsetlookup(term.setname);
        // The set is the one of the name when the deck is written.
        if (term.set == 0) (void)nsetnamed(term.setname);
        term.dof = word(at + 8 + 3 * t);
        e.terms.push_back(std::move(term));
      }
    } else if (e.kind == 2) {
      for (hxint t = 0, q = at + 6; t < n && q < next; ++t) {
        const hxint m = std::clamp<hxint>(word(q), 0, next - q);
        Mpceterm term;
        for (hxint j = 1; j <= m; ++j) term.nodes.push_back(word(q + j));
        term.dof = word(q + m + 1);
        term.weight = real(q + m + 2);
        e.terms.push_back(std::move(term));
        q += m + 3;
      }
    }
    out.push_back(std::move(e));
    at = next;
  }
  return out;
}

}  // namespace hx
