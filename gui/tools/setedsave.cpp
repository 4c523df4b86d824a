// The set editor's save as set commands: see setedsave.h.
#include "gui/tools/setedsave.h"

#include <algorithm>
#include <utility>

#include "gui/tools/setedit.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Positions past the stored words read as not set, so a limit larger than the bit array ends a run
// instead of reading beyond it. With 2 words, only k from 0 to 127 reaches the data.
bool bitof(const Setsnap& s, hxint k) {
  return k >= 0 && k < static_cast<hxint>(s.bits.size()) * 64 && bfget1(s.bits.data(), k) != 0;
}

// A face group's positions: the first, the stride, the last and the bit
// offset.
struct Facegroup {
  hxint start = 1, stride = 1, limit = 0, offset = 0;
};
// With nb = 2, ns = 3 and nqb = 1, group 1 visits bits 6 and 12, group 7 bits 13 to 15, and group
// 8 bit 21 (offset 15 plus slot 6).
Facegroup facegroup(const Setsnap& s, hxint g) {
  if (g >= 1 && g <= 6) return {setedfaceslot(g), 6, 6 * s.nb, 0};
  if (g == 7) return {1, 1, s.ns, 6 * s.nb};
  if (g >= 8 && g <= 13) return {setedfaceslot(g - 7), 6, 6 * s.nqb, 6 * s.nb + s.ns};
  if (g == 14) return {1, 1, s.nqs, 6 * s.nb + s.ns + 6 * s.nqb};
  // The limit lies below the start, so an unknown group yields no run.
  return {1, 1, 0, 0};
}

std::string digit(hxint g) { return std::string(1, static_cast<char>('0' + (g <= 6 ? g : g - 7))); }

// The header's class word of a face group, and the one that starts the
// group's list after another group.
std::string faceclass(hxint g) {
  if (g <= 6) return "LB" + digit(g);
  if (g == 7) return "LS";
  if (g <= 13) return "QB" + digit(g);
  return "QS";
}

}  // namespace

hxint setedfaceslot(hxint k) {
  constexpr hxint slots[6] = {6, 4, 1, 3, 2, 5};
  return k >= 1 && k <= 6 ? slots[k - 1] : 0;
}

// The cursor is kept between calls and belongs to one group's stride, so a change of group needs
// restart. When 0 is returned, first and last keep their old values.
hxint Setruns::next(const Setsnap& s, bool restart, hxint& first, hxint& last, hxint group) {
  if (s.kind == setkind::faces) {
    const Facegroup f = facegroup(s, group);
    if (restart) cursor_ = f.start;
    while (cursor_ <= f.limit && !bitof(s, f.offset + cursor_)) cursor_ += f.stride;
    if (cursor_ > f.limit) return 0;
    // Turns a bit position back into an element number: in group 2 (start 4, stride 6) position 10
    // gives 9 / 6 + 1 = 2.
    first = (cursor_ - 1) / f.stride + 1;
    hxint len = 0;
    while (cursor_ <= f.limit && bitof(s, f.offset + cursor_)) {
      ++len;
      cursor_ += f.stride;
    }
    last = first + len - 1;
    return len;
  }
  if (s.kind == setkind::polygons) {
    if (restart) cursor_ = 1;
    const hxint total = s.cum.empty() ? 0 : s.cum.back();
    for (hxint f = std::max<hxint>(cursor_ - 1, 0); f < total; ++f) {
      if (!bitof(s, f)) continue;
      // The entry i with cum(i - 1) <= f < cum(i).
      const auto at = std::upper_bound(s.cum.begin(), s.cum.end(), f);
      // With cum = {0, 3, 3, 5} and f = 3 the search stops at index 3, passing over the empty
      // surface 2, and the facet index becomes 3 - 3 + 1 = 1.
      const hxint i = static_cast<hxint>(at - s.cum.begin());
      first = i;
      last = f - s.cum[static_cast<std::size_t>(i - 1)] + 1;
      // The cursor stays one above the facet number, so f + 2 resumes the scan at facet f + 1.
      cursor_ = f + 2;
      return 1;
    }
    cursor_ = total + 1;
    return 0;
  }
  if (restart) cursor_ = 1;
  while (cursor_ <= s.limit && !bitof(s, cursor_)) ++cursor_;
  if (cursor_ > s.limit) return 0;
  first = cursor_;
  while (cursor_ + 1 <= s.limit && bitof(s, cursor_ + 1)) ++cursor_;
  last = cursor_;
  ++cursor_;
  return last - first + 1;
}

void Setsaver::comment(std::vector<Setpiece>& out) const {
  const hxint g = group_;
  std::string text = g <= 6    ? "C Linear Bricks - Face #" + digit(g)
                     : g == 7  ? std::string("C Linear Shells")
                     : g <= 13 ? "C Quadratic Bricks - Face #" + digit(g)
                               : std::string("C Quadratic Shells");
  out.push_back({std::move(text), false, true});
}

// One run is always read ahead into first_, last_ and pending_; the header needs it to know that
// the set is not empty and, for faces, which group comes first.
bool Setsaver::start(Setsnap snap, std::vector<Setpiece>& out) {
  snap_ = std::move(snap);
  group_ = 1;
  pending_ = runs_.next(snap_, true, first_, last_, group_);
  if (snap_.kind == setkind::faces)
    while (pending_ == 0 && group_ < 14) pending_ = runs_.next(snap_, true, first_, last_, ++group_);
  if (pending_ == 0) return false;
  const std::string& name = snap_.name;
  std::string head;
  switch (snap_.kind) {
    case setkind::nodes: head = "NSET " + name + " = L "; break;
    case setkind::shells: head = "ESET " + name + " RPL LS "; break;
    case setkind::bricks: head = "ESET " + name + " RPL LB "; break;
    case setkind::faces: head = "FSET " + name + " = " + faceclass(group_); break;
    case setkind::beams: head = "ESET " + name + " RPL LBM "; break;
    case setkind::qshells: head = "ESET " + name + " RPL QS "; break;
    case setkind::qbricks: head = "ESET " + name + " RPL QB "; break;
    case setkind::polygons: head = "PSET " + name + " RPL l "; break;
    case setkind::qbeams: head = "ESET " + name + " RPL QBM "; break;
    // Clearing pending_ makes an unknown kind look like no save at all to pending() and next().
    default: pending_ = 0; return false;
  }
  out.push_back({std::move(head), true, true});
  if (snap_.kind == setkind::faces) comment(out);
  return true;
}

bool Setsaver::next(std::vector<Setpiece>& out) {
  if (pending_ <= 0) return false;
  hxint numbers = 0;
  bool firstpiece = true;
  const auto put = [&](std::string text, bool endline) {
    out.push_back({std::move(text), firstpiece, endline});
    firstpiece = false;
  };
  for (;;) {
    std::string run = " " + std::to_string(first_);
    // A run 3 to 4 is written "3 4", 3 to 7 as "3:7", and a single 5 as "5". Polygons are tested
    // first because their pair is surface and facet, not a range.
    if (snap_.kind == setkind::polygons || last_ == first_ + 1) {
      run += " " + std::to_string(last_);
      numbers += 2;
    } else if (last_ >= first_ + 2) {
      run += ":" + std::to_string(last_);
      numbers += 2;
    } else {
      numbers += 1;
    }
    // The text of the current run must be built before this call, which overwrites first_ and
    // last_. What it finds decides how the line ends.
    pending_ = runs_.next(snap_, false, first_, last_, group_);
    // The line breaks only when another run of the group waits; otherwise the terminator or the
    // next group's header stays in this call. The count is not reset between groups.
    if (numbers >= 100 && pending_ > 0) {
      put(std::move(run), true);
      return true;
    }
    put(std::move(run), false);
    if (pending_ > 0) continue;
    if (snap_.kind != setkind::faces) {
      put(";", true);
      return false;
    }
    while (pending_ == 0 && group_ < 14) pending_ = runs_.next(snap_, true, first_, last_, ++group_);
    if (pending_ == 0) {
      put(";;", true);
      return false;
    }
    // Closes the finished group, then gives the new group's comment its own line, then leaves the
    // class word open so that its numbers follow on the same line.
    put(";", true);
    comment(out);
    put(faceclass(group_) + " ", false);
  }
}

}  // namespace hx
