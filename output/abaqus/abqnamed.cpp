// The named node, element and face sets of the ABAQUS deck: see
// abqnamed.h.
#include "output/abaqus/abqnamed.h"

#include <string>
#include <vector>

#include "input/message.h"
#include "output/abaqus/abqsets.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The element kind of each member kind of an element set (1 to 6).
constexpr Abqkind memberkinds[] = {Abqkind::shell4, Abqkind::brick8,  Abqkind::shell8,
                                 Abqkind::brick20, Abqkind::beam2, Abqkind::beam3};

}  // namespace

bool abqsolidface(const Abqdeck& d, bool quadratic, hxint b, hxint f, const hxint corners[4], hxint& label,
                  bool& edge) {
  edge = false;
  hxint shape[20] = {}, count = 0;
  if (!abqsolidshape(d, quadratic, b, shape, count)) return false;
  if (count == (quadratic ? 13 : 5)) return false;  // a pyramid is not written
  hxint deckcorners[4];
  for (int k = 0; k < 4; ++k) deckcorners[k] = d.index(corners[k]);
  const int placed = abqfacelabel(count, shape, deckcorners, f, label, edge);
  if (placed >= 0) return placed == 1;
  // An ill-conditioned 8-node brick keeps the label of its brick face;
  // such quadratic ones are left out.
  if (quadratic) return false;
  label = abqbricklabel(f);
  return label != 0;
}


namespace {

// The deck numbers of the members of element set n, kind after kind, in
// walk order, while f takes them (returns true).
template <class F>
void esetnums(const Abqdeck& d, hxint n, F f) {
  for (hxint k = 1; k <= 6; ++k)
    for (const hxint key : esetkeys(n, k)) {
      // A pyramid is left out of the deck, and so of its sets.
      const Abqkind kind = memberkinds[k - 1];
      if ((kind == Abqkind::brick8 || kind == Abqkind::brick20) && abqpyramid(d, kind == Abqkind::brick20, setkey(key)))
        continue;
      if (!f(d.elemnum(memberkinds[k - 1], setkey(key)))) return;
    }
}

// The surface lines of the members of face set n, kind after kind, in walk
// order, while f takes them (returns true); edges counts the faces left
// out as collapsed onto an edge.
template <class F>
void fsetlines(const Abqdeck& d, hxint n, hxint& edges, F f) {
  for (hxint k = 1; k <= 4; ++k) {
    for (const hxint e : fsetentries(n, k)) {
      // A brick face whose first key is 0 is known by its second.
      hxint key = fsetentryword(e, 1);
      if (key == 0 && (k == 2 || k == 4)) key = fsetentryword(e, 4);
      const hxint m = setkey(key);
      if (k == 1 || k == 3) {
        // A segment of a read deck that matched no element has no side.
        if (m / 2 < 1) continue;
        const hxint element = d.elemnum(k == 1 ? Abqkind::shell4 : Abqkind::shell8, m / 2);
        if (!f(abqint(element, 10) + (m % 2 == 0 ? ",SPOS" : ",SNEG"))) return;
        continue;
      }
      const hxint b = m / 8, face = m - 8 * b;
      hxint corners[4];
      for (int q = 0; q < 4; ++q) corners[q] = fsetentryword(e, 5 + q);
      hxint label = 0;
      bool edge = false;
      if (!abqsolidface(d, k == 4, b, face, corners, label, edge)) {
        edges += edge ? 1 : 0;
        continue;
      }
      if (!f(abqint(d.elemnum(k == 4 ? Abqkind::brick20 : Abqkind::brick8, b), 10) + ",S" + std::to_string(label)))
        return;
    }
  }
}

}  // namespace

void abqnamedclaims(Abqdeck& d) {
  std::vector<std::pair<hxint, std::string>> sets;
  char name[8];
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    nsetname(n, name);
    if (name[0] == ' ') continue;
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st))
      if (d.index(node) != 0) {
        sets.emplace_back(n, std::string(name, 8));
        break;
      }
  }
  d.names.named(Abqspace::nodes, sets);
  sets.clear();
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    esetname(n, name);
    if (name[0] == ' ') continue;
    bool any = false;
    esetnums(d, n, [&](hxint) { return !(any = true); });
    if (any) sets.emplace_back(n, std::string(name, 8));
  }
  d.names.named(Abqspace::elements, sets);
  sets.clear();
  hxint edges = 0;
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    fsetname(n, name);
    if (name[0] == ' ') continue;
    bool any = false;
    fsetlines(d, n, edges, [&](const std::string&) { return !(any = true); });
    if (any) sets.emplace_back(n, std::string(name, 8));
  }
  d.names.named(Abqspace::surfaces, sets);
}

void abqnamednodes(const Abqdeck& d) {
  char name[8];
  std::vector<char> seen(static_cast<std::size_t>(d.ndeck) + 1, 0);
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    nsetname(n, name);
    if (name[0] == ' ') continue;
    std::vector<hxint> nums;
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) {
      const hxint k = d.index(node);
      if (k == 0 || seen[static_cast<std::size_t>(k)] != 0) continue;
      seen[static_cast<std::size_t>(k)] = 1;
      nums.push_back(k + idoffsets.nodes);
    }
    // The marks cleared member by member: a set costs its members.
    for (const hxint v : nums) seen[static_cast<std::size_t>(v - idoffsets.nodes)] = 0;
    if (nums.empty()) continue;
    abqcard("*NSET,NSET=" + d.names.of(Abqspace::nodes, n, std::string_view(name, 8)));
    abqnodelines(nums);
  }
}

void abqesets(const Abqdeck& d) {
  char name[8];
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    esetname(n, name);
    if (name[0] == ' ') continue;
    std::vector<hxint> nums;
    esetnums(d, n, [&](hxint e) {
      nums.push_back(e);
      return true;
    });
    if (nums.empty()) continue;
    abqcard("*ELSET,ELSET=" + d.names.of(Abqspace::elements, n, std::string_view(name, 8)));
    abqelemlines(nums);
  }
}

void abqfsets(const Abqdeck& d) {
  char name[8];
  hxint edges = 0;
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    fsetname(n, name);
    if (name[0] == ' ') continue;
    std::vector<std::string> lines;
    fsetlines(d, n, edges, [&](std::string line) {
      lines.push_back(std::move(line));
      return true;
    });
    if (lines.empty()) continue;
    abqcard("*SURFACE,NAME=" + d.names.of(Abqspace::surfaces, n, std::string_view(name, 8)));
    for (const std::string& l : lines) abqcard(l);
  }
  if (edges > 0)
    putmsgtext(" warning - " + std::to_string(edges) +
               " surface faces of collapsed wedges have no area and are left out");
}

}  // namespace hx
