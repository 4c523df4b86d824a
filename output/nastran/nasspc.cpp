// The single-point constraint cards of the NASTRAN deck: see nasspc.h.
#include "output/nastran/nasspc.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

constexpr hxint spckind = 1, setbckind = 54;

double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

// Fields 2 to 9 filled one value after another, a full line handed to the
// assembler as it fills.
class Cardfill {
 public:
  Cardfill(Nascard& card, const char* name) : card_(card) {
    for (auto& f : fields_) f.fill(' ');
    nasfield(fields_[0], name);
  }
  void add(hxint v) {
    if (used_ == 9) {
      card_.put(fields_, 9, lines_ == 0 ? nasmode::start : nasmode::more);
      ++lines_;
      used_ = 1;
    }
    if (!nasintfield(fields_[static_cast<std::size_t>(used_)], v))
      deckintrefuse(v, 8, "field " + std::to_string(used_ + 1),
                    "the " + std::string(trimmed(fields_[0].data(), 8)) + " cards");
    ++used_;
  }
  void end() { card_.put(fields_, used_, lines_ == 0 ? nasmode::one : nasmode::last); }

 private:
  Nascard& card_;
  Nasfields fields_;
  hxint used_ = 1, lines_ = 0;
};

}  // namespace

void nastspc(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != spckind) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > d.nout) continue;
    const double amp = real(rec, 5);
    for (int a = 0; a < 3; ++a) {
      const double v = real(rec, 2 + a) * amp;
      if (v == 0.0) continue;
      char line[40];
      char* p = line;
      std::memcpy(p, "SPC     ", 8);
      p = nasint(p + 8, rec[1], 8, "the SID field", "the SPC cards");
      p = nasint(p, idoffsets.nodes + m, 8);
      p = nasint(p, a + 1, 8);
      realfmt8(p, v);
      deckput(std::string_view(line, 40));
    }
  }
}

void nastspc1(const Nasdeck& d, hxint& sidbase) {
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  // The set numbers of the constraint records, ascending.
  std::vector<hxint> sets;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == setbckind) sets.push_back(rec[1]);
  }
  if (sets.empty()) return;
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  if (sets.front() < 0) return;
  sidbase = std::max(sidbase, sets.back());
  Nascard card;
  std::vector<std::uint8_t> pattern(static_cast<std::size_t>(d.nout + 1));
  for (const hxint s : sets) {
    if (deckstate.failed != 0) return;
    std::fill(pattern.begin(), pattern.end(), 0);
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != setbckind || rec[1] != s) continue;
      const hxint m = mesh.nodes.merged(rec[Ncw::node]);
      if (m < 1 || m > d.nout) continue;
      const hxint flags[6] = {rec[2], rec[3], rec[4], rec[7], rec[8], rec[9]};
      for (int j = 0; j < 6; ++j)
        if (flags[j] == 1) pattern[static_cast<std::size_t>(m)] |= static_cast<std::uint8_t>(1u << j);
    }
    // The patterns in the order in which they first occur among the nodes.
    hxint sidof[64] = {};
    std::vector<int> order;
    for (hxint m = 1; m <= d.nout; ++m) {
      const int p = pattern[static_cast<std::size_t>(m)];
      if (p != 0 && sidof[p] == 0) {
        order.push_back(p);
        sidof[p] = sidbase + static_cast<hxint>(order.size());
      }
    }
    const hxint n = static_cast<hxint>(order.size());
    for (hxint j = 0; j < n; ++j) {
      const int p = order[static_cast<std::size_t>(j)];
      Cardfill f(card, "SPC1");
      f.add(n == 1 ? s : sidbase + j + 1);
      hxint code = 0;
      for (int q = 0; q < 6; ++q) code |= static_cast<hxint>((p >> q) & 1) << (3 * q);
      f.add(nasps(code));
      for (hxint m = 1; m <= d.nout; ++m)
        if (pattern[static_cast<std::size_t>(m)] == p) f.add(idoffsets.nodes + m);
      f.end();
    }
    if (n > 1) {
      Cardfill f(card, "SPCADD");
      f.add(s);
      for (hxint j = 1; j <= n; ++j) f.add(sidbase + j);
      f.end();
    }
    sidbase += n;
  }
}

}  // namespace hx
