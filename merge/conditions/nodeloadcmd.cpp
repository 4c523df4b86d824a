// The nodal conditions switched off, on and listed: see nodeloadcmd.h.
//
// Only records that name a node take part (isnoderecord): the element
// conditions, the shell marks and records of node 0 carry other numbers in
// their node word. A prescribed rigid motion (kinds 60 to 65) is a pair of
// records, the second holding its offsets: the pair is switched off and on
// together, so that the writers never read half of one. "si" matches the
// sliding-interface records of either side (kinds 43 and 44) beside kind
// 41. The selection's rows are counted once and each record looks its
// node up there: a row that a node set holds twice lists its records
// twice, as a walk of the members for each record would.
#include "merge/conditions/nodeloadcmd.h"

#include <bit>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/conditions/nodecondcmd.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint anykind = -1;
using nckind::basekind;
using nckind::offbase;

hxint rows() {
  const hxint n = mesh.nnode;
  return walen(wa::work7) >= nodecols * n ? n : 0;
}
hxint numberof(hxint r) { return waint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, r)); }

// Whether a record of this kind is of the type (with "si" its three kinds).
bool oftype(hxint kind, hxint code) {
  if (code == 41) return kind == 41 || kind == 43 || kind == 44;
  return kind == code;
}

// The listing label of a kind, 5 characters; empty when it is never listed.
std::string label(hxint kind) {
  switch (kind) {
    case 0: return "fc   ";
    case 1: return "fd   ";
    case 2: return "fv   ";
    case 3: return "ft   ";
    case 4: return "tm   ";
    case 5: return "sw   ";
    case 8: return " v   ";
    case 11: return "npb  ";
    case 20: return "acc  ";
    case 23: return "fa   ";
    case 24: return "mp   ";
    case 25: return "mom  ";
    case 26: return "lb   ";
    case 27: return "ve   ";
    case 30: return "te   ";
    case 41: case 43: case 44: return "si   ";
    case 48: return "tepro";
    default: return "";
  }
}

std::string field10(double v) {
  char f[10];
  realfmt10(f, v);
  return " " + std::string(f, 10);
}
const std::string blank11(11, ' ');

// The line of one record (empty for a kind without a label and for a
// kind-26 record without a flag set).
std::string listline(const hxint rec[10], hxint number) {
  const hxint kind = basekind(rec[Ncw::kind]);
  if (label(kind).empty()) return std::string();
  const auto real = [&](int w) { return std::bit_cast<double>(rec[w]); };
  std::string line = fmti(number, 9) + "  " + (rec[Ncw::kind] >= 0 ? "on " : "off") + "   " + label(kind);
  if (kind == 26) {
    line += fmti(rec[1], 7) + "   ";
    static constexpr const char* names[6] = {"dx", "dy", "dz", "rx", "ry", "rz"};
    static constexpr int words[6] = {2, 3, 4, 5, 7, 8};
    bool any = false;
    for (int q = 0; q < 6; ++q) {
      if (rec[words[q]] != 1) continue;
      line.append(" ").append(names[q]);
      any = true;
    }
    return any ? line : std::string();
  }
  const bool curve = kind <= 3 || kind == 5 || kind == 20 || kind == 25 || kind == 41 || kind == 43 ||
                     kind == 44 || kind == 48;
  line += curve ? fmti(rec[1], 7) : std::string(7, ' ');
  if (kind <= 2 || kind == 20 || kind == 23 || kind == 27) {
    for (int w = 2; w <= 4; ++w) line += field10(real(w));
  } else if (kind == 25) {
    for (int w = 2; w <= 4; ++w) line += real(w) == 1.0 ? "     1     " : blank11;
  } else if (kind == 48) {
    line += field10(real(2)) + field10(real(3)) + blank11;
  } else {
    line += blank11 + blank11 + blank11;
  }
  const bool amplitude = kind <= 4 || kind == 8 || kind == 20 || kind == 24 || kind == 25 || kind == 30;
  line += amplitude ? field10(real(5)) : blank11;
  return line;
}

// The type of condition with its number (0: any).
bool readtype(hxint& code, hxint& number) {
  char w[8];
  if (readword(" type of nodal load or condition:", w) != Status::ok) return false;
  static constexpr Wordcode<hxint> codes[] = {
      {"all", 1},  {"fc", 2},  {"fd", 3},  {"fv", 4},   {"fvv", 4},   {"ft", 5},  {"tm", 6},
      {"sw", 7},   {"v", 10},  {"npb", 13}, {"acc", 22}, {"vacc", 22}, {"fa", 25}, {"mp", 26},
      {"mom", 27}, {"lb", 28}, {"ve", 29}, {"te", 32},  {"si", 43},   {"tepro", 50}};
  // Stored as the kind + 2, so that 0 stays "not a type".
  const hxint c = wordcode(w, codes);
  if (c == 0) {
    inputerrtext(" error - illegal nodal load or condition");
    return false;
  }
  code = c - 2;
  number = 0;
  if (wordin(w, {"fc", "fd", "fv", "ft", "acc", "all", "mom", "tepro", "fvv", "vacc"}))
    return readintval(" load curve or case number:", number);
  if (wordis(w, "sw")) {
    if (!readintval(" stone wall number:", number)) return false;
    if (number >= 1) return true;
    inputerrtext(" error - stone wall number must be positive");
    return false;
  }
  if (wordis(w, "lb")) {
    if (!readintval(" local coordnate system number:", number)) return false;
    if (number >= 1) return true;
    inputerrtext(" error - local coordnate system number must be positive");
    return false;
  }
  if (wordis(w, "si")) {
    if (!readintval(" sliding interface number:", number)) return false;
    if (number < 1) {
      inputerrtext(" error - sliding interface number must be positive");
      return false;
    }
    if (readword(" slave (s):", w) != Status::ok) return false;
    if (wordin(w, {"s", "slave"})) return true;
    inputerrtext(" error - illegal nodal interface option");
    return false;
  }
  return true;
}

}  // namespace

void nodeloadcmd(Wordview word) {
  static constexpr char blank[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  Nodesel s;
  if (!readnodesel(blank, s)) return;
  hxint set = s.set;
  if (set == 0) {
    // Every row of the selected node's merged number, in table order.
    hxint st = 0;
    nsetfind(std::string_view(blank, 8), set, st);
    nsetclear(set);
    const hxint number = numberof(s.row);
    std::vector<hxint> nodes;
    for (hxint r = 1, N = rows(); r <= N; ++r)
      if (numberof(r) == number) nodes.push_back(r);
    nsetaddtailmany(set, nodes);
  }
  hxint code = 0, number = 0;
  if (!readtype(code, number)) return;
  const hxint N = rows();
  // How often the selection holds each row.
  std::vector<hxint> member(static_cast<std::size_t>(N + 1), 0);
  nsetrewind(set);
  for (;;) {
    hxint node = 0, st = 0;
    nsetnext(set, node, st);
    if (st != 0) break;
    if (node >= 1 && node <= N) ++member[static_cast<std::size_t>(node)];
  }
  const bool remove = wordis(word, "rml"), restore = wordis(word, "rsl");
  hxint counted = 0;
  bool titled = false;
  const hxint n = scrstate.nc.count;
  hxint rec[10];
  for (hxint r = 1; r <= n; ++r) {
    scrncgetn(r, rec);
    const hxint kind = rec[Ncw::kind], node = rec[Ncw::node];
    const bool pair = basekind(kind) >= 60 && basekind(kind) <= 65 && r < n;
    const auto next = [&] {
      if (pair) ++r;
    };
    if (!isnoderecord(kind, node) || node < 1 || node > N || member[static_cast<std::size_t>(node)] == 0 ||
        (number != 0 && rec[1] != number)) {
      next();
      continue;
    }
    bool flip = false;
    if (remove) flip = kind >= 0 && (code == anykind || oftype(kind, code));
    else if (restore) flip = kind < 0 && kind >= -19999 && (code == anykind || oftype(offbase - kind, code));
    if (flip) {
      rec[Ncw::kind] = offbase - kind;
      scrncupd(r, rec);
      if (pair) {
        hxint second[10];
        scrncgetn(r + 1, second);
        second[Ncw::kind] = offbase - second[Ncw::kind];
        scrncupd(r + 1, second);
      }
      ++counted;
    } else if (!remove && !restore && (code == anykind || oftype(basekind(kind), code))) {
      const std::string line = listline(rec, numberof(node));
      if (!line.empty()) {
        if (!titled) {
          std::string title(31, ' ');
          title.append("LOAD TABLE ");
          putmsgtext(title);
          putmsgtext("     NODE STAT  LOAD   CASE     X          Y          Z       AMPLITUDE");
          titled = true;
        }
        for (hxint m = member[static_cast<std::size_t>(node)]; m > 0; --m) putmsgtext(line);
        counted += member[static_cast<std::size_t>(node)];
      }
    }
    next();
  }
  if (counted == 0) putmsgtext(" warning - there are no nodes with the specified conditions");
}

}  // namespace hx
