// The joint table: see jointdefs.h.
#include "analysis/features/jointdefs.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "graphics/wireframe/featview.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Word positions count from 1 within a record, so slot m of a joint is word node1w + m - 1: slot 1
// is word 2 and slot 16 is word 17, just before the rotational mask.
constexpr hxint kindw = 1, node1w = 2, rotw = 18, transw = 19, countw = 20;

// Writable counterpart of Jointtable::word, on the mutable table; joint 2, word 18 is element 20 +
// 17 = 37. It checks no range, so j and k must already be within the table.
hxint& word(hxint j, hxint k) {
  return analysis::jointtable.rec[static_cast<std::size_t>(jointwords * (j - 1) + k - 1)];
}

std::string numbererror() { return " error - joint number must be between 1 and " + fmti(jointcount, 5); }

// Adds a mask bit (4 x, 2 y, 1 z) to word k of joint j once; the kind
// becomes a shared constraint unless "sw" set it.
void maskadd(hxint j, hxint k, hxint bit) {
  // The test keeps a repeated option harmless: a second "dx" would otherwise add 4 to 4 and give
  // 8, a bit that stands for no direction.
  if ((word(j, k) & bit) == 0) word(j, k) += bit;
  if (word(j, kindw) != static_cast<hxint>(Jointkind::spotweld))
    word(j, kindw) = static_cast<hxint>(Jointkind::shared);
}

// The pictures' copy of joint j made again.
void publish(hxint j) {
  std::array<hxint, jointwords> r;
  std::copy_n(jointtable.rec.begin() + jointwords * (j - 1), jointwords, r.begin());
  setfeatjoint(j, r);
}

}  // namespace

bool jointdefined(hxint n) { return n >= 1 && n <= jointcount && jointtable.word(n, kindw) != 0; }

// Only the slot changes: neither the kind nor njoints moves, so a node can be stored for a joint
// that still counts as undefined.
void jointnodeput(hxint n, hxint m, hxint node) {
  if (n < 1 || n > jointcount || m < 1 || m > jointslots) return;
  word(n, node1w + m - 1) = node;
  publish(n);
}

void jointread(hxint n, hxint kind, double penalty, const hxint (&nodes)[6]) {
  if (n < 1 || n > jointcount) return;
  word(n, kindw) = kind;
  // Each joint owns two consecutive penalty values, so joint 3 has elements 4 and 5; only the
  // first is set here.
  analysis::jointtable.penalty[static_cast<std::size_t>(2 * (n - 1))] = penalty;
  for (hxint q = 0; q < 6; ++q)
    if (nodes[q] >= 1) word(n, node1w + q) = nodes[q];
  analysis::jointtable.njoints = std::max(jointtable.njoints, n);
  publish(n);
}

void jointtablerestore(const Jointtable& t) {
  // The old count is read first because jointtable refers to the very table assigned next. With 12
  // joints before and 9 after, joints 10 to 12 are published too, so the pictures do not keep
  // their former records.
  const hxint was = jointtable.njoints;
  analysis::jointtable = t;
  for (hxint j = 1; j <= std::max(was, t.njoints); ++j) publish(j);
}

hxint jointnode(hxint n, hxint m) {
  if (n < 1 || n > jointcount || m < 1 || m > jointslots) return 0;
  return jointtable.word(n, node1w + m - 1);
}

void jdcmd() {
  hxint j = 0;
  if (!readintval(" joint number:", j)) return;
  if (j < 1 || j > jointcount) return inputerrtext(numbererror());
  // This clears the node slots as well, so nodes stored for joint j before its "jd" are dropped.
  for (hxint k = 1; k <= jointwords; ++k) word(j, k) = 0;
  // The pictures see what the command leaves, also when the input ends.
  struct Shown {
    hxint j;
    ~Shown() { publish(j); }
  } shown{j};
  double& penalty = analysis::jointtable.penalty[static_cast<std::size_t>(2 * (j - 1))];
  static constexpr Wordcode<hxint> kinds[] = {{"sj", 1}, {"rj", 2}, {"cj", 3}, {"pj", 4}, {"uj", 5}, {"tj", 6}};
  static constexpr Wordcode<hxint> trans[] = {{"dx", 4}, {"dy", 2}, {"dz", 1}};
  static constexpr Wordcode<hxint> rots[] = {{"rx", 4}, {"ry", 2}, {"rz", 1}};
  // The number of joints the command defines, j itself included; 1 means no copies.
  hxint r = 1;
  for (;;) {
    char w[8];
    if (readword(" joint option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    if (wordis(w, "pnlt")) {
      double v = 0.0;
      hxint iv = 0;
      if (readreal(" joint penalty:", v, iv) != Status::ok) return;
      penalty = v;
    } else if (const hxint kind = wordcode(w, kinds); kind != 0) {
      word(j, kindw) = kind;
    } else if (wordis(w, "sw")) {
      word(j, kindw) = static_cast<hxint>(Jointkind::spotweld);
      // The masks gathered so far are dropped. A later "dx" or "rx" sets its bit again, while
      // maskadd leaves the kind as it is.
      word(j, rotw) = 0;
      word(j, transw) = 0;
    } else if (const hxint bit = wordcode(w, trans); bit != 0) {
      maskadd(j, transw, bit);
    } else if (const hxint rbit = wordcode(w, rots); rbit != 0) {
      maskadd(j, rotw, rbit);
    } else if (wordis(w, "repe")) {
      hxint v = 0;
      if (!readintval(" number of joint duplications:", v)) return;
      // Set back before the checks, so a refused "repe" also cancels an earlier accepted one. From
      // joint 298 a count of 3 ends at 300 and is taken; 4 would reach 301 and is refused.
      r = 1;
      if (v <= 0) inputerrtext(" error - number of duplications must be positive " + fmti(v, 8));
      // The copies are joints j to j + v - 1: the last of them must be in
      // the table, whatever the count of the joints defined so far.
      else if (j + v - 1 > jointcount) inputerrtext(numbererror());
      else r = v;
    } else {
      inputerrtext(" error - illegal joint definition option " + std::string(w, 8));
    }
  }
  // The copies stop at the last joint of the table, and so does the count.
  const hxint last = std::min(j + r - 1, jointcount);
  for (hxint c = j + 1; c <= last; ++c) {
    // No option of this command fills a node slot, so the copies receive empty slots and lose
    // nodes stored for them earlier.
    for (hxint k = 1; k <= jointwords; ++k) word(c, k) = word(j, k);
    for (std::size_t q = 0; q < 2; ++q)
      analysis::jointtable.penalty[static_cast<std::size_t>(2 * (c - 1)) + q] =
          jointtable.penalty[static_cast<std::size_t>(2 * (j - 1)) + q];
  }
  // Redefining a low joint must not hide higher ones, hence the maximum.
  analysis::jointtable.njoints = std::max(jointtable.njoints, last);
  for (hxint c = j; c <= last; ++c) publish(c);
}

void jointlist(std::span<const hxint> map) {
  if (jointtable.njoints <= 0) return putmsgtext(" There Are No Joint Definitions");
  putmsgtext(" JOINT DEFINTIONS");
  static constexpr std::string_view names[] = {" spherical joint    ", " revolute joint     ", " cylindrical joint  ",
                                               " planar joint       ", " universal joint    ", " translational joint",
                                               " shared constraint  "};
  // How many slots are printed for kinds 1 to 6, indexed by kind - 1.
  static constexpr hxint shown[] = {2, 4, 4, 4, 4, 6};
  auto node = [&](hxint j, hxint s) {
    hxint k = jointtable.word(j, node1w + s - 1);
    if (k >= 1 && k <= static_cast<hxint>(map.size())) k = map[static_cast<std::size_t>(k - 1)];
    return fmti(k, 8);
  };
  // A set bit prints blanks and a clear one "not": mask 5 (4 + 1) is constrained in x and z, and
  // reads "not in y".
  auto masks = [&](std::string_view head, hxint m) {
    std::string t(head);
    for (const auto& [bit, tail] : {std::pair<hxint, std::string_view>{4, " in x, "}, {2, " in y, and "}, {1, " in z"}})
      t.append((m & bit) != 0 ? "   " : "not").append(tail);
    putmsgtext(t);
  };
  for (hxint j = 1; j <= jointtable.njoints; ++j) {
    const hxint kind = jointtable.word(j, kindw);
    const bool shared = kind == static_cast<hxint>(Jointkind::shared);
    // Other kinds have no entry in names or shown, and kind - 1 would index outside them.
    if (!shared && (kind < 1 || kind > 6)) continue;
    putmsgtext(" joint number " + fmti(j, 3) + " is a " + std::string(names[shared ? 6 : kind - 1]));
    std::string line = "   nodes";
    if (shared) {
      masks("   translational constraints are ", jointtable.word(j, transw));
      masks("   rotational    constraints are ", jointtable.word(j, rotw));
      for (hxint s = 1; s <= 8; ++s) line += node(j, s);
      putmsgtext(line);
      // Eight blanks match the width of "   nodes", which lines up slots 9 to 16 under the first
      // eight.
      line = std::string(8, ' ');
      for (hxint s = 9; s <= jointslots; ++s) line += node(j, s);
    } else {
      putmsgtext("   relative penalty stiffness = " +
                 fmtf(jointtable.penalty[static_cast<std::size_t>(2 * (j - 1))], 13, 5));
      for (hxint s = 1; s <= shown[kind - 1]; ++s) line += node(j, s);
    }
    putmsgtext(line);
  }
}

void jointpack() {
  Jointtable& t = analysis::jointtable;
  // Starting from a full copy leaves rec untouched and carries the other kinds over unchanged.
  t.packed = t.rec;
  t.nsharedc = 0;
  for (hxint j = 1; j <= t.njoints; ++j) {
    if (t.word(j, kindw) != static_cast<hxint>(Jointkind::shared)) continue;
    hxint* p = t.packed.data() + jointwords * (j - 1);
    hxint n = 0;
    for (hxint s = 1; s <= jointslots; ++s) {
      const hxint k = p[node1w + s - 2];
      // Cleared before the node is written back, since both can be the same slot. The write
      // position never passes the one being read, so no unread node is overwritten: slots 0, 7, 0,
      // 9 become 7, 9, 0, 0 with count 2.
      p[node1w + s - 2] = 0;
      if (k > 0) p[node1w - 1 + n++] = k;
    }
    p[countw - 1] = n;
    ++t.nsharedc;
  }
}

void jointdefsreset() { analysis::jointtable = Jointtable{}; }

}  // namespace hx
