// The widgets' waits, field values and text exchange: see wtrack.h.
#include "gui/widgets/wtrack.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gui/widgets/witems.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"

namespace hx {

namespace {

// These functions follow a held mouse button, read and check text fields, and pass selection text
// to and from the X layer. The press-and-drag part keeps one shared record between calls:
// wwaitclick fills it on its first call, returns at each useful motion, and is called again until
// it gives -1, which clears the record. wdragflag and wpollevent change the running flag of that
// same record, so they decide whether the next wait starts afresh. The field and selection
// functions keep no state here.
struct Drag {
  bool running = false;
  hxint x = 0, y = 0;  // the start
  hxint state = 0;     // -1 waiting for the threshold, 1 dragging, 0 idle
};
Drag drag;

// The field's text (empty for an item that is no field).
std::string fieldtext(hxint f) {
  if (wkindof(f) != wkind::field) return {};
  return std::string(wpooltext(wword(f, 1) + wword(f, 14), wword(f, 9)));
}

// The first item of a free-format line (parted by blanks or commas).
std::string_view firstitem(std::string_view s) {
  std::size_t a = 0;
  while (a < s.size() && (s[a] == ' ' || s[a] == ',')) ++a;
  std::size_t e = a;
  while (e < s.size() && s[e] != ' ' && s[e] != ',') ++e;
  return s.substr(a, e - a);
}

}  // namespace

hxint wwaitclick(hxint stop, hxint sx, hxint sy, hxint threshold, bool xmotion, bool ymotion, hxint& dx,
                 hxint& dy, hxint xmin, hxint ymin, hxint xmax, hxint ymax) {
  // The start point is taken only when no drag is running; on later calls of the same drag sx and
  // sy are ignored, so offsets stay measured from the first press.
  if (!drag.running) {
    drag.running = true;
    drag.state = -1;
    drag.x = sx;
    drag.y = sy;
  }
  for (;;) {
    // Events still queued after the display closes are worked off first; without this test the
    // loop would have no way to end.
    if (!xdisplayopen() && xpeekevent() == 0) {  // nothing more can come
      drag = Drag{};
      return -1;
    }
    hxint detail = 0, x = 0, y = 0;
    const hxint code = xnextevent(detail, x, y);
    const bool motion = (code == evcode::motionx && xmotion) || (code == evcode::motiony && ymotion);
    if (motion) {
      if (xpeekevent() == code) continue;  // a later motion of the run stands for it
      if (drag.state == -1) {
        // Both distances must be within the threshold to keep waiting: with 3, a move of (3, 3) is
        // skipped and (4, 0) starts the drag. Once started, moves back near the start are reported
        // too.
        if (std::llabs(x - drag.x) <= threshold && std::llabs(y - drag.y) <= threshold) continue;
        drag.state = 1;
      }
      dx = x - drag.x;
      dy = y - drag.y;
      return x >= xmin && x <= xmax && y >= ymin && y <= ymax ? 1 : 0;
    }
    if (code == stop) {
      drag = Drag{};
      return -1;
    }
    if (code == evcode::redraw) exposemark(detail);
  }
}

hxint wdragflag(hxint value) {
  if (value == 0 || value == 1) drag.running = value == 1;
  return drag.running ? 1 : 0;
}

void wpollevent(hxint code, hxint& detail, hxint& x, hxint& y, hxint& found) {
  found = 0;
  while (xpeekevent() != 0) {
    hxint d = 0, px = 0, py = 0;
    const hxint c = xnextevent(d, px, py);
    if (c == code) {
      // With the flag cleared, the next wwaitclick takes its start from the new press.
      if ((c == evcode::left || c == evcode::middle || c == evcode::right) && d == 1) drag.running = false;
      detail = d;
      x = px;
      y = py;
      found = 1;
      return;
    }
    if (c == evcode::redraw) exposemark(d);
  }
}

void wgetfield(hxint field, hxint& ivalue, double& rvalue, hxint mode, hxint& status) {
  status = 1;
  if (wkindof(field) != wkind::field) return;
  const std::string text = fieldtext(field);
  if (text.empty() || text.size() > 28) return;
  const std::string_view item = firstitem(text);
  if (item.empty()) return;  // all blank
  bool ok = false;
  if (mode == 0) {
    std::string_view v = item;
    // std::from_chars accepts a minus sign but no leading plus.
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    long long n = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole item must be consumed: "12, 7" gives 12, but "12ab" stops early and, like an
    // overflowing number, ends with status 2 and ivalue untouched.
    ok = ec == std::errc{} && p == v.data() + v.size();
    if (ok) ivalue = static_cast<hxint>(n);
  } else {
    std::string v(item);
    for (char& ch : v)
      if (ch == 'd' || ch == 'D') ch = 'e';  // a double-precision exponent
    if (!v.empty() && v[0] == '+') v.erase(0, 1);
    double r = 0.0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), r);
    // from_chars also reads "inf" and "nan", which isfinite turns away; "1.5D3" arrives here as
    // "1.5e3" and gives 1500.
    ok = ec == std::errc{} && p == v.data() + v.size() && std::isfinite(r);
    if (ok) rvalue = r;
  }
  if (ok) {
    status = 0;
  } else {
    status = 2;
    xbell();
  }
}

void wcheckfield(hxint field, Wchecker checker, void* context, hxint& status) {
  status = 1;
  if (wkindof(field) != wkind::field) return;
  const std::string text = fieldtext(field);
  // A null checker counts as a refusal and rings the bell, while an item that is no field has
  // already returned silently.
  if (checker != nullptr && checker(context, text, 4)) {
    status = 0;
    return;
  }
  xbell();
}

void wselcopy(std::string_view text, hxint selection) {
  xselput(text.data(), static_cast<hxint>(text.size()));
  xcutwin(wincurrent());
  xselown(selection);
}

void wselpaste(hxint selection) {
  xpastewin(wincurrent());
  xselrequest(selection);
}

hxint wselline(char* buf, hxint n, hxint& len) {
  // len carries the room in and the line's length out.
  len = n;
  return xselgetline(buf, len);
}

void wtrackreset() { drag = Drag{}; }

}  // namespace hx
