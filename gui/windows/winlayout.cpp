// The window layout and its configuration file passes: see winlayout.h.
#include "gui/windows/winlayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/textfmt.h"
#include "input/message.h"
#include "gui/windows/winconf.h"

namespace hx {

namespace {
// Builds the window layout from screen and font measures, lets the configuration file change it,
// and turns a layout back into file lines. winlayout runs the steps in their fixed order: default
// minimum sizes, pass 0 of winload, frames derived from those sizes, pass 1. winsavelines writes
// the keys and columns that winload reads, with rotangles splitting a view matrix into rotation
// lines. The layout of the run is one shared object, replaced whole or frame by frame.
Winlayout runlayout;
}  // namespace

const Winlayout& winlayoutnow() { return runlayout; }
void setwinlayoutnow(const Winlayout& l) { runlayout = l; }
void setlayoutframe(int frame, const Frame& f) {
  if (frame >= 0 && frame < wframe::count) runlayout.frames[frame] = f;
}
void winlayoutreset() { runlayout = Winlayout{}; }


namespace {

void setmin(Winlayout& l, hxint slot, hxint w, hxint h) {
  l.minw[slot] = w;
  l.minh[slot] = h;
}

// Takes the larger value, so the file can enlarge a default minimum but not reduce it.
void raisemin(Winlayout& l, hxint slot, hxint w, hxint h) {
  l.minw[slot] = std::max(l.minw[slot], w);
  l.minh[slot] = std::max(l.minh[slot], h);
}

// The slots raised by pass 0 and the frame set by pass 1, by key.
struct Keyuse {
  // Spelled as cfgline returns it, lower-case and without blanks: "Line Editing" is "lineediting".
  std::string_view key;
  int frame;
  hxint slots[3];
};
constexpr Keyuse keyuses[] = {
    {"computational", wframe::computational, {8, 0, 0}},
    {"command", wframe::command, {1, 2, 0}},
    {"graphics", wframe::graphics, {5, 6, 7}},
    {"dialogue", wframe::dialogue, {4, 0, 0}},
    {"history", wframe::history, {14, 0, 0}},
    {"help", wframe::help, {3, 0, 0}},
    {"lineediting", wframe::lineediting, {10, 0, 0}},
    {"2dcurves", wframe::curves2d, {11, 0, 0}},
};

}  // namespace

void layoutminsizes(Winlayout& l, double header) {
  setmin(l, 1, 578, 108);
  setmin(l, 2, 578, 108);
  for (hxint s = 3; s <= 7; ++s) setmin(l, s, 370, 288);
  setmin(l, 8, 180, 180 + static_cast<hxint>(header));
  setmin(l, 9, 180, 180);
  setmin(l, 11, 180, 180);
  setmin(l, 10, 415, 340);
  setmin(l, 14, 540, 288);
  for (hxint s = 16; s <= 19; ++s) setmin(l, s, 270, 144);
}

void layoutframes(Winlayout& l, const Layoutinput& in) {
  const hxint b = in.border, t = in.title, m = in.margin, cw = in.charw, fh = in.fonth;
  const hxint W = in.screenw, H = in.screenh;
  Frame& phys = l.frames[wframe::physical];
  Frame& cmd = l.frames[wframe::command];
  Frame& comp = l.frames[wframe::computational];
  Frame& gr = l.frames[wframe::graphics];
  // The requested size is cut to leave the command window its minimum height and the environment
  // window its minimum width. With b 5, t 20 and minimums 108 and 370 on 1280 by 1024 the limits
  // are 879 and 893, so 500 stays and 1000 becomes 879. The floor of 150 wins even over lower
  // limits.
  const hxint P =
      std::max<hxint>(150, std::min({H - l.minh[1] - t - 3 * b - 2, W - l.minw[5] - 3 * b - 2,
                                     in.picsize}));
  l.picsize = P;
  phys = {b, b + P - 1, b, b + P - 1};
  const hxint editextra = 21 * cw - 4 * fh - 4 * m;
  l.frames[wframe::lineediting] = {b, b + P - 1 + editextra, b, b + P - 1};
  // Replaces the slot 10 minimum, whatever it was, by one from the font: with fh 15, m 3 and cw 8
  // it is max(300, 153) = 300 high and 300 + 96 wide.
  l.minh[10] = std::max(17 * fh + 15 * m, 4 * cw + 7 * m + 100);
  l.minw[10] = l.minh[10] + editextra;
  cmd.x1 = b;
  cmd.x2 = std::max(b + P - 1, b + l.minw[1] - 1);
  cmd.y2 = H - b - t - 2;
  cmd.y1 = std::min(2 * b + P, cmd.y2 - l.minh[1] + 1);
  comp.x1 = cmd.x2 + b + 1;
  comp.x2 = W - b - 2;
  comp.y2 = cmd.y2;
  // As high as it is wide; on a wide screen y1 can come out negative, which the test on gr.y2
  // below catches.
  comp.y1 = comp.y2 - (comp.x2 - comp.x1);
  if (in.envminw > 0 || in.envminh > 0) setmin(l, 5, in.envminw, in.envminh);
  gr.x1 = std::min(phys.x2 + b + 1, comp.x2 - l.minw[5] + 1);
  gr.x2 = comp.x2;
  gr.y1 = b;
  gr.y2 = std::max(comp.y1 - b - t - 1, b + l.minh[5] - 1);
  if (gr.y2 >= comp.y1 - b - t) {
    // The environment window does not fit below the computational window:
    // that one moves up and the physical window shrinks.
    comp.y1 = gr.y2 + b + 1;
    comp.x1 = comp.x2 - (comp.y2 - comp.y1) + static_cast<hxint>(in.header);
    // Q is bounded by the windows to the right and the command window above: with b 5, cmd.y2 1053
    // and minimum height 108 the second bound is 935, which puts cmd.y1 at 946 and leaves exactly
    // 108 rows.
    const hxint Q = std::min(std::min(comp.x2 - l.minw[5] + 1, comp.x1) - 2 * b - 1,
                             cmd.y2 - l.minh[1] - 2 * b);
    phys.x2 = phys.y2 = cmd.x2 = b + Q;
    cmd.y1 = 2 * b + Q + 1;
    gr.x1 = phys.x2 + b + 1;
  }
  l.frames[wframe::menu] = cmd;
  const Frame side{gr.x1 + b - 1, comp.x2, b, gr.y2 - b - 1};
  l.frames[wframe::dialogue] = side;
  l.frames[wframe::history] = side;
  for (int k = 0; k < 4; ++k) l.frames[wframe::history16 + k] = side;
  l.frames[wframe::help] = {gr.x1, comp.x2 - b - 1, 2 * b + 1, gr.y2};
  l.frames[wframe::curves2d] = {comp.x1, comp.x2 - b, comp.y1, comp.y2 - b};
  for (hxint s : {3, 4, 14, 16, 17, 18, 19}) {
    // A relative change: a second call on the same layout would reduce these minimums again.
    l.minw[s] -= b + 1;
    l.minh[s] -= b + 1;
  }
}

void winload(Winlayout& l, const std::vector<std::string>& lines, hxint pass, hxint w, hxint h) {
  std::size_t i = 0;
  while (i < lines.size()) {
    std::string line = lines[i++];
    const hxint n = cfgline(line);
    // Covers bad and empty lines, and also rotation lines, which have no "=".
    if (n <= 0) continue;
    const std::string key = line.substr(0, static_cast<std::size_t>(n));
    const std::string_view rest = std::string_view(line).substr(static_cast<std::size_t>(n) + 1);
    if (key == "icblind") {
      l.colourblind = 1;
      continue;
    }
    if (key == "thlin") {
      std::size_t end = 0;
      if (const auto v = cfgint(rest, 0, end)) {
        l.linewidthgiven = true;
        l.linewidth = *v;
      }
      continue;
    }
    hxint v[6] = {}, d[11] = {};
    const bool physical = key.size() >= 8 && key.compare(0, 8, "physical") == 0;
    const Keyuse* use = nullptr;
    for (const Keyuse& k : keyuses)
      if (k.key == key) use = &k;
    if ((!physical && use == nullptr) || !cfgnums(rest, v, d)) continue;
    const Frame f{v[0], v[1], v[2], v[3]};
    if (pass == 0) {
      // Ends the whole pass, not just this line; minimums raised by earlier lines stay.
      if (v[4] >= w || v[5] >= h) return;
      if (key == "physical") raisemin(l, 9, v[4], v[5]);
      if (use != nullptr)
        for (hxint s : use->slots)
          if (s != 0) raisemin(l, s, v[4], v[5]);
      continue;
    }
    // With an all-zero frame the entry only gives minimum sizes, and the frame already in the
    // layout stays.
    if (f == Frame{}) continue;
    if (f.x2 >= w || f.y2 >= h) return;
    if (use != nullptr) {
      l.frames[use->frame] = f;
      if (use->frame == wframe::command) l.frames[wframe::menu] = f;
      continue;
    }
    hxint win = 0;
    if (key == "physical") win = 1;
    else if (key.size() == 9 && key[8] >= '1' && key[8] <= '8') win = key[8] - '0';
    if (win == 0) continue;
    if (win == 1 && key == "physical") l.frames[wframe::physical] = f;
    Picwinconf& p = l.pics[win];
    p = Picwinconf{};
    p.given = true;
    p.frame = f;
    std::copy(std::begin(d), std::end(d), std::begin(p.digits));
    // The rotation lines that follow belong to this window.
    while (i < lines.size()) {
      const std::string& r = lines[i];
      if (r.size() < 3 || r[0] != 'r' || r[2] != ' ' || r[1] < 'x' || r[1] > 'z') break;
      // Consumed even when cfgangle refuses the number, so a malformed rotation is dropped and the
      // following ones still count.
      ++i;
      hxint axis = 0;
      if (const auto a = cfgangle(r, axis)) p.rotations.emplace_back(axis, *a);
    }
  }
}

Winlayout winlayout(const Layoutinput& in, const std::vector<std::string>& lines) {
  Winlayout l;
  layoutminsizes(l, in.header);
  winload(l, lines, 0, in.screenw, in.screenh);
  // Must stand between the passes: it needs the minimums raised by pass 0, and it overwrites the
  // frames that pass 1 is to set.
  layoutframes(l, in);
  winload(l, lines, 1, in.screenw, in.screenh);
  return l;
}

namespace {

// The six fields of a frame and a minimum size.
std::string cfgfields(const Frame& f, hxint w, hxint h) {
  return fmti(f.x1, 6) + fmti(f.x2, 6) + fmti(f.y1, 6) + fmti(f.y2, 6) + fmti(w, 6) + fmti(h, 6);
}

// Rotates A (by columns) about axis 1 (x) or 2 (y) so that its third column
// loses that component; the angle in radians.
double rotout(double (&a)[9], int axis) {
  auto at = [&a](int i, int j) -> double& { return a[(j - 1) * 3 + (i - 1)]; };
  const int r = axis == 1 ? 2 : 1;  // the row that is cleared in column 3
  const double p = at(r, 3), q = at(3, 3);
  // A rotation about y turns x and z in the opposite sense, hence the sign.
  const double angle = axis == 1 ? std::atan2(p, q) : -std::atan2(p, q);
  const double n = std::hypot(p, q);
  // With both components 0 there is nothing to clear, and 1 / n would not be finite.
  if (!(n > 0.0) || !std::isfinite(n)) return angle;
  const double c = 1.0 / n;
  for (int j = 1; j <= 3; ++j) {
    // Both assignments need both old values. With p 3 and q 4, n is 5 and column 3 becomes 0.8*3 -
    // 0.6*4 = 0 and 0.6*3 + 0.8*4 = 5.
    const double ar = at(r, j), a3 = at(3, j);
    at(r, j) = c * q * ar - c * p * a3;
    at(3, j) = c * p * ar + c * q * a3;
  }
  return angle;
}

}  // namespace

std::vector<std::pair<hxint, double>> rotangles(const double (&m)[9]) {
  double a[9];
  std::copy(std::begin(m), std::end(m), std::begin(a));
  std::vector<std::pair<hxint, double>> out;
  std::pair<hxint, double> r[3];
  if (std::abs(a[7]) >= std::abs(a[6])) {  // |a23| >= |a13|
    r[0] = {1, rotout(a, 1)};
    r[1] = {2, rotout(a, 2)};
  } else {
    r[0] = {2, rotout(a, 2)};
    r[1] = {1, rotout(a, 1)};
  }
  // Column 3 now lies along z, so what is left is a turn about z, read from column 1.
  r[2] = {3, -std::atan2(a[1], a[0])};  // -atan2(a21, a11)
  for (const auto& [axis, angle] : r)
    if (std::isfinite(angle) && std::abs(angle) > 1e-5) out.emplace_back(axis, angle * 57.29577951308232);
  return out;
}

std::vector<std::string> winsavelines(const Winlayout& l, const Picwinsave (&pics)[9],
                                      double linewidth) {
  std::vector<std::string> out;
  hxint number[9] = {};
  hxint used = 0;
  // Numbers are given before any line is built, as a link may point to a later record: with
  // records 2 and 5 in use, a link to 5 is written as 2, and a link to an unused record as 0.
  for (int k = 1; k <= 8; ++k)
    if (pics[k].inuse) number[k] = ++used;
  for (int k = 1; k <= 8; ++k) {
    const Picwinsave& p = pics[k];
    if (!p.inuse) continue;
    std::string line = number[k] == 1 ? "Physical      =" : "Physical" + std::to_string(number[k]) + "     =";
    line += cfgfields(p.frame, l.minw[9], l.minh[9]) + ' ';
    for (int d = 0; d < 11; ++d) {
      hxint v = p.digits[d];
      if (d == 0) v = p.link >= 1 && p.link <= 8 ? number[p.link] : 0;
      line += v >= 0 && v <= 9 ? static_cast<char>('0' + v) : '*';
    }
    out.push_back(line);
    // These must directly follow their window's line, since winload attaches them by position.
    for (const auto& [axis, angle] : rotangles(p.rotation)) {
      std::string v = fmtf(angle, 24, 5);
      v.erase(0, v.find_first_not_of(' '));
      out.push_back(std::string(axis == 1 ? "rx" : axis == 2 ? "ry" : "rz") + ' ' + v);
    }
  }
  struct Fixed {
    const char* key;
    int frame;
    hxint slot;
  };
  // For keys that raise several slots one slot stands for all; Graphics takes 7, as layoutframes
  // can replace the minimum of slot 5.
  static constexpr Fixed fixed[] = {
      {"Computational =", wframe::computational, 8}, {"Command       =", wframe::command, 1},
      {"Graphics      =", wframe::graphics, 7},      {"Dialogue      =", wframe::dialogue, 4},
      {"History       =", wframe::history, 14},      {"Help          =", wframe::help, 3},
      {"Line Editing  =", wframe::lineediting, 10},  {"2D Curves     =", wframe::curves2d, 11},
  };
  for (const Fixed& f : fixed)
    out.push_back(f.key + cfgfields(l.frames[f.frame], l.minw[f.slot], l.minh[f.slot]));
  if (l.colourblind == 1) out.push_back("icblind      =     1");
  // lround has no defined result for NaN or for values beyond its type, so those count as 0 and no
  // line is written.
  const hxint thlin = std::isfinite(linewidth) && std::abs(linewidth) < 1e15 ? std::lround(linewidth) : 0;
  if (thlin >= 1) out.push_back("thlin        =" + fmti(thlin, 6));
  return out;
}

bool winsave(const std::string& name, const Winlayout& l, const Picwinsave (&pics)[9],
             double linewidth) {
  if (!cfgwrite(name, winsavelines(l, pics, linewidth))) {
    putmsgtext("Cannot save configuration");
    return false;
  }
  putmsgtext("Saving window configuration");
  return true;
}

}  // namespace hx
