// The history window's state and services: see histwin.h (first form).
#include "gui/dialogues/histwin.h"

#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "part/idxsel.h"
#include "part/partidx.h"
#include "part/histtable.h"

namespace hx {

namespace {

// Tests whether a command's index region meets the selection of the computational window, and
// writes the current part with its history table as text to unit 22. For the test, histmatch turns
// both regions into node and span marks, fills empty directions with defaults, joins marks into
// runs, combines the runs of the three directions into boxes and looks for one overlapping pair.
// It also writes the filled selection back, so a caller runs histselsave(1) before and
// histselsave(-1) after; savedsel holds the copy in between. histlist is independent of this and
// reads the part, its index and coordinate tables and histtable.
std::int64_t savedsel[idxselwords];

// Node and span marks of one selection in the 1803-word layout, with the
// defaults that an empty direction gets.
struct Marks {
  std::int64_t w[idxselwords] = {};
  // Number of reduced index positions per direction. It must be set before defaults, runs or the
  // counts are used, since they loop up to it.
  hxint n[3] = {};
  bool node(int d, hxint p) const { return p >= 1 && p <= 301 && w[idxselnode(d, static_cast<int>(p))] != 0; }
  bool span(int d, hxint s) const { return s >= 1 && s <= 300 && w[idxselspan(d, static_cast<int>(s))] != 0; }
  void setnode(int d, hxint p) {
    if (p >= 1 && p <= 301) w[idxselnode(d, static_cast<int>(p))] = 1;
  }
  void setspan(int d, hxint s) {
    if (s >= 1 && s <= 300) w[idxselspan(d, static_cast<int>(s))] = 1;
  }
  // A direction with one position has no span to mark, so it gets its node. A direction with
  // nothing marked gets the spans 1 to n-1, which is its whole length: n = 4 marks spans 1, 2 and
  // 3. A direction with any mark is left as it is.
  void defaults() {
    for (int d = 0; d < 3; ++d) {
      if (n[d] == 1) setnode(d, 1);
      bool any = false;
      for (hxint p = 1; p <= n[d]; ++p) any = any || node(d, p) || span(d, p);
      if (!any)
        for (hxint s = 1; s < n[d]; ++s) setspan(d, s);
    }
  }
  hxint countspans(int d) const {
    hxint c = 0;
    for (hxint s = 1; s < n[d]; ++s) c += span(d, s);
    return c;
  }
  hxint countnodes(int d) const {
    hxint c = 0;
    for (hxint p = 1; p <= n[d]; ++p) c += node(d, p);
    return c;
  }
};

struct Run {
  hxint a, b;
};

// The runs of direction d: maximal stretches joined by marked spans.
std::vector<Run> runs(const Marks& m, int d) {
  std::vector<Run> out;
  hxint p = 1;
  while (p <= m.n[d]) {
    const bool starts = m.node(d, p) || (p < m.n[d] && m.span(d, p));
    if (!starts) {
      ++p;
      continue;
    }
    hxint b = p;
    while (b < m.n[d] && m.span(d, b)) ++b;
    out.push_back({p, b});
    p = b + 1;
  }
  return out;
}

struct Box3 {
  Run r[3];
};

// The sub-boxes of a box that are compared (see the class rules).
std::vector<Box3> testboxes(const Marks& m, const Box3& box, int cls, bool pointsonly) {
  bool hasnodes = false;
  for (int d = 0; d < 3; ++d)
    for (hxint p = box.r[d].a; p <= box.r[d].b; ++p) hasnodes = hasnodes || m.node(d, p);
  if (pointsonly || !hasnodes) return {box};
  std::vector<Box3> out;
  auto cuts = [&](int d) {
    for (hxint p = box.r[d].a; p <= box.r[d].b; ++p)
      if (m.node(d, p)) {
        Box3 c = box;
        c.r[d] = {p, p};
        out.push_back(c);
      }
  };
  auto longer = [&](int d) { return box.r[d].b > box.r[d].a; };
  // In classes 1 to 3 the direction that is cut has no marked span, so its runs are single nodes
  // and the cut gives the box back unchanged.
  if (cls == 1) cuts(0);
  else if (cls == 2) cuts(1);
  else if (cls == 3) cuts(2);
  else {
    // A slice is taken only where the other two directions both have length, so that it is a face
    // and not a line.
    if (longer(1) && longer(2)) cuts(0);
    if (longer(0) && longer(2)) cuts(1);
    if (longer(0) && longer(1)) cuts(2);
  }
  return out;
}

// Spans in one direction with nodes alone in the other two make an edge region, classes 1 to 3 by
// the pattern of the directions; class 0 is everything else. Without any span the selection is
// points, and the boxes are used whole.
std::vector<Box3> allboxes(const Marks& m) {
  const hxint c = m.countspans(0) + m.countspans(1) + m.countspans(2);
  const bool pointsonly = c == 0;
  int cls = 0;
  if (m.countnodes(2) + m.countspans(0) + m.countspans(1) == 0) cls = 1;
  else if (m.countnodes(0) + m.countspans(1) + m.countspans(2) == 0) cls = 2;
  else if (m.countspans(0) + m.countnodes(1) + m.countspans(2) == 0) cls = 3;
  std::vector<Box3> out;
  for (const Run& ri : runs(m, 0))
    for (const Run& rj : runs(m, 1))
      for (const Run& rk : runs(m, 2))
        for (const Box3& t : testboxes(m, Box3{{ri, rj, rk}}, cls, pointsonly)) out.push_back(t);
  return out;
}

// Neighbouring nonzero entries form a range, a 0 separates ranges and a negative entry also marks
// its node. {1,4,0,6,8} marks spans 1 to 3 and 6 to 7, {-2,5} marks node 2 and spans 2 to 4, and
// the pair {3,3} marks node 3.
void marklist(Marks& m, int d, const hxint* v, hxint count) {
  if (count < 1) return;
  auto mag = [](hxint x) { return x < 0 ? -x : x; };
  if (v[0] < 0) m.setnode(d, mag(v[0]));
  for (hxint q = 1; q < count; ++q) {
    if (v[q] == 0 || v[q - 1] == 0) continue;
    const hxint a = mag(v[q - 1]), b = mag(v[q]);
    if (a == b) m.setnode(d, a);
    else
      for (hxint s = a; s < b; ++s) m.setspan(d, s);
    if (v[q] < 0) m.setnode(d, mag(v[q]));
  }
}

std::string blankless(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  return t;
}

void writeline(const std::string& s) { (void)unitwriteline(22, s); }

// One list of the part command, wrapped below 512 characters.
void listlines(const std::vector<std::string>& items, bool semicolon) {
  std::string line;
  for (const std::string& it : items) {
    // The line stays at 510 characters or fewer, so the closing semicolon still fits below 512.
    if (line.size() + it.size() + 1 >= 511) {
      writeline(line);
      line.clear();
    }
    line += it + " ";
  }
  writeline(semicolon ? line + ";" : line);
}

std::string rtrim(const char* f, std::size_t n) { return std::string(f, trimlen(f, n)); }

}  // namespace

void histreset() { histcolhome(); }

void histselsave(hxint mode) {
  if (mode == 1) std::memcpy(savedsel, compidxsel, sizeof savedsel);
  else if (mode == -1) setidxsel(savedsel);
}

bool histmatch(const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl, hxint nk) {
  Marks sel, cmd;
  std::memcpy(sel.w, compidxsel, sizeof sel.w);
  for (int d = 0; d < 3; ++d) sel.n[d] = cmd.n[d] = idxtab.nred[d];
  sel.defaults();
  // The defaults stay in the selection; the caller brackets the build with histselsave.
  setidxsel(sel.w);
  marklist(cmd, 0, il, ni);
  marklist(cmd, 1, jl, nj);
  marklist(cmd, 2, kl, nk);
  cmd.defaults();
  const std::vector<Box3> a = allboxes(sel), b = allboxes(cmd);
  for (const Box3& s : a)
    for (const Box3& c : b) {
      // Boxes touch when their intervals meet in all three directions, and one shared position is
      // enough: 1..4 and 4..6 meet at 4.
      bool touch = true;
      for (int d = 0; d < 3; ++d)
        if (std::max(s.r[d].a, c.r[d].a) > std::min(s.r[d].b, c.r[d].b)) touch = false;
      if (touch) return true;
    }
  return false;
}

void histlist() {
  writeline("PART #:" + fmti(parmget(parm::nparts), 6));
  writeline("");
  writeline(histwin.partkind == 2 ? "blude" : histwin.partkind == 1 ? "cylinder" : "block");
  for (int d = 0; d < 3; ++d) {
    std::vector<std::string> items;
    for (hxint r = 0; r < idxtab.nred[d]; ++r) items.push_back(blankless(fmti(idxtab.red[d][r], 5)));
    listlines(items, true);
  }
  for (int d = 0; d < 3; ++d) {
    std::vector<std::string> items;
    for (hxint r = 0; r < idxtab.nred[d]; ++r) {
      char f[12];
      realfmt12(f, partcoord.value[d][r]);
      items.push_back(blankless(std::string(f, 12)));
    }
    listlines(items, false);
  }
  writeline("");
  const hxint rows = histtable.nrows;
  if (rows <= 0) return;
  // Column widths: the heading's length, or the longest text of the column.
  const std::string heads[6] = {"Act/Deact   ", " CMD# ", "CMD    ", "Description  ", "Region/Progression  ",
                                "Arguments  "};
  // The starting widths are the lengths of the headings. They also keep the unsigned differences
  // wreg - 10 and wreg - 6 below from wrapping around.
  std::size_t wact = 12, wnum = 6, wcmd = 7, wreg = 20, warg = 11;
  for (const Histrow& row : histtable.rows) {
    wact = std::max(wact, trimlen(row.state, 15));
    wnum = std::max(wnum, trimlen(row.number, 10));
    wcmd = std::max(wcmd, trimlen(row.word, 10));
    wreg = std::max(wreg, trimlen(row.regred, 300));
    warg = std::max(warg, trimlen(row.args, 300));
  }
  // Writes text at column p, first extending the line with blanks; characters already there are
  // overwritten, so later fields win.
  auto place = [](std::string& line, std::size_t p, const std::string& text) {
    if (line.size() < p + text.size()) line.resize(p + text.size(), ' ');
    line.replace(p, text.size(), text);
  };
  {
    std::string line;
    std::size_t p = 0;
    place(line, p, heads[2].substr(0, std::min(wcmd, heads[2].size())));
    p += wcmd + 1;
    place(line, p, heads[4].substr(0, std::min(wreg - 10, heads[4].size())));
    p += wreg - 6;
    place(line, p, heads[5].substr(0, std::min(warg, heads[5].size())));
    // The heading steps differ from those of the rows but add up to the same: warg + 4 and wnum +
    // 3 here, warg + 1, 5 and wnum + 1 there. At the smallest widths both put the state at column
    // 46.
    p += warg + 4;
    place(line, p, heads[1].substr(0, std::min(wnum, heads[1].size())));
    p += wnum + 3;
    place(line, p, heads[0].substr(0, std::min(wact, heads[0].size())));
    p += wact + 1;
    line.resize(p, ' ');
    writeline(line);
  }
  writeline(std::string(80, '-'));
  std::size_t cut = 0;
  hxint runfirst = 1;
  for (hxint r = 1; r <= rows; ++r) {
    const Histrow& row = histtable.rows[static_cast<std::size_t>(r - 1)];
    std::string line;
    std::size_t p = 0;
    place(line, p, rtrim(row.word, 10));
    p += wcmd + 1;
    std::string reg = rtrim(row.regred, 300);
    // An '&' in the region text of the row before means that this row continues it.
    const bool continued = r > 1 && std::string(rtrim(histtable.rows[static_cast<std::size_t>(r - 2)].regred, 300)).find('&') != std::string::npos;
    if (!continued) {
      runfirst = r;
      // The leading word is dropped from the first row, and its continuation rows lose the same
      // number of characters so that the text stays aligned.
      cut = reg.rfind("progression ", 0) == 0 ? 12 : reg.rfind("region ", 0) == 0 ? 7 : 0;
      reg = reg.substr(cut);
    } else {
      reg = reg.substr(std::min(cut, reg.size()));
    }
    place(line, p, reg);
    p += wreg - 6;
    if (reg.find('&') != std::string::npos) {
      place(line, p, std::string(warg, ' '));
    } else {
      // The arguments stand on the last row of a continued region but are taken from its first
      // row, which runfirst remembers.
      const Histrow& first = histtable.rows[static_cast<std::size_t>(runfirst - 1)];
      std::string args(first.args, 300);
      args.resize(warg, ' ');
      place(line, p, args);
    }
    p += warg + 1;
    place(line, p, "   c ");
    p += 5;
    place(line, p, std::string(row.number, 10));
    p += wnum + 1;
    place(line, p, rtrim(row.state, 15));
    p += wact + 1;
    line.resize(p, ' ');
    writeline(line);
  }
  writeline("");
  writeline("");
}

void histwinreset() {
  for (std::int64_t& w : savedsel) w = 0;
}

}  // namespace hx
