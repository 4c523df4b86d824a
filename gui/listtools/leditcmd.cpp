// The line-editing tool's command text: see leditcmd.h.
#include "gui/listtools/leditcmd.h"

#include <algorithm>
#include <cstring>

#include "core/textfmt.h"
#include "graphics/wireframe/xyedit.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/guiloop.h"

namespace hx {

namespace {

// Turns one queued edit of the curve in xyedit into command text, a line per call. leditqueue
// stores the edit in pd and sets the resume state, and leditcmdline, registered by leditcmdreset,
// fetches each line through leditline. A start of -1 means nothing is pending. Coordinates are
// read as each line is made, so the points must stay in place until the last one is out.
struct Pending {
  hxint kind = 0, start = -1, end = 0, next = 0;
};
Pending pd;

// An integer in w columns, or whole when it does not fit them.
std::string intfield(hxint v, int w) {
  // A curve number 1234 in three columns is written whole, making the line longer instead of
  // losing the number.
  const std::string s = fmti(v, w);
  return s.find('*') == std::string::npos ? s : std::to_string(v);
}
// A real as 1PE12.5 (a three-digit exponent without its letter).
std::string realfield(double v) { return fmtpe(v, 12, 5); }

bool point(hxint k, double& x, double& y) {
  if (k < 1 || k > xyedit.count()) return false;
  x = xyedit.x[static_cast<std::size_t>(k - 1)];
  y = xyedit.y[static_cast<std::size_t>(k - 1)];
  return true;
}

std::string pair(hxint k) {
  double x = 0.0, y = 0.0;
  (void)point(k, x, y);
  return realfield(x) + " " + realfield(y);
}

}  // namespace

// Replaces any edit still pending. For an insert, from is the point before the new ones.
void leditqueue(hxint kind, hxint from, hxint to) {
  pd = Pending{kind, from, to, from + 1};
  setguiresume(resume::lineedit);
}

bool leditline(std::string& text) {
  text.clear();
  const std::string curve = intfield(xyedit.curve, 3);
  switch (pd.kind) {
    case leditkind::insert:
      // An insert may start at 0, before the first point; the other kinds need a point of 1 or
      // more.
      if (pd.start < 0) return false;
      if (pd.next > pd.end) {
        pd.start = -1;  // nothing left: an empty line
        return true;
      }
      // For from 4 and to 7 the first line carries point 5 and the second points 6 and 7 with the
      // closing ";". With to 8, point 8 follows alone and takes the ";".
      if (pd.next == pd.start + 1) {
        text = "ILD " + curve + " " + intfield(pd.start, 3) + "  LP " + pair(pd.next);
        pd.next += 1;
      } else if (pd.next < pd.end) {
        text = pair(pd.next) + " " + pair(pd.next + 1);
        pd.next += 2;
      } else {
        text = pair(pd.next);
        pd.next += 1;
      }
      if (pd.next > pd.end) {
        text += ";";
        pd.start = -1;
      }
      return true;
    case leditkind::move:
      if (pd.start <= 0) return false;
      text = "MLD " + curve + " " + intfield(pd.start, 4) + " " + pair(pd.start);
      pd.start = -1;
      return true;
    case leditkind::remove:
      if (pd.start <= 0) return false;
      text = "DLD " + curve + " " + intfield(pd.start, 4) + " " + intfield(pd.end, 4);
      pd.start = -1;
      return true;
    default: return false;
  }
}

bool leditcmdline(char* line, hxint& length) {
  std::string t;
  if (!leditline(t)) return false;
  // The line is padded with blanks, not terminated, and longer text is cut at linelen. Without a
  // pending line, neither argument is touched.
  std::memset(line, ' ', linelen);
  const std::size_t n = std::min<std::size_t>(t.size(), linelen);
  std::memcpy(line, t.data(), n);
  length = static_cast<hxint>(n);
  return true;
}

void leditcmdreset() {
  pd = Pending{};
  setlineditcmd(leditcmdline);
}

}  // namespace hx
