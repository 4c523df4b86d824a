// The PostScript picture file: see psfile.h.
#include "graphics/psfile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "graphics/picout.h"

namespace hx {

namespace {

// Stands for "no line end known". Once lastx and lasty hold it, the comparison in psmoveto fails
// for ordinary page positions and the move is written.
constexpr double nopen = -123456.789;

// Picture coordinates 0 to 1 become 576 points, 8 inches, with margins of 18 and 108 points: x =
// 0.5 gives 306 and y = 1 gives 684.
double pagex(double x) { return 576.0 * x + 18.0; }
double pagey(double y) { return 576.0 * y + 108.0; }

// These are the corners of the unit square after pagex and pagey, so a change of scale or margin
// there has to be repeated here.
std::string bbox() { return fmti(18, 6) + fmti(108, 6) + fmti(594, 6) + fmti(684, 6); }

// The font size: 576 times the character height, or less when the width
// allows less (Courier's width is 0.6 of its size).
double fontsize() {
  // With a height of 0.02 and a width of 0.009 the limits are 11.52 and 8.64, and the width
  // decides.
  return std::min(576.0 * psfile.charh, 576.0 * psfile.charw / 0.6);
}

// Turns a fixed-size buffer into a string: a negative length counts as 0, trailing blanks and NULs
// go, and the text stops at the first NUL left.
std::string fieldtext(const char* buf, hxint n) {
  std::string s(buf, static_cast<std::size_t>(std::max<hxint>(n, 0)));
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  const std::size_t z = s.find('\0');
  if (z != std::string::npos) s.resize(z);
  return s;
}

}  // namespace

void setepsf(hxint v) { graphics::psfile.epsf = v; }

// All output of this file passes through here. Blank lines and lines sent while no file is open
// are dropped, which is why the drawing routines make no such test themselves.
void psputline(std::string_view line) {
  std::size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  if (n == 0 || !psisopen()) return;
  std::string out(line.substr(0, n));
  out += '\n';
  (void)fdwrite(psfile.fd, out.data(), static_cast<hxint>(out.size()));
  graphics::psfile.bytes += static_cast<hxint>(out.size());
}

void psheader() {
  // The counters are cleared before the first line is written, because psputline adds each line,
  // newline included, to bytes. The file has to be open already.
  Psfile& p = graphics::psfile;
  p.segments = 0;
  p.lastx = p.lasty = nopen;
  p.bytes = 0;
  char user[40] = {}, host[40] = {};
  const hxint nu = username(user, 40);
  const hxint nh = hostname(host, 40);
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  const bool dated = datetime(y, mo, d, h, mi, s) != 0;
  for (const char* l : {"%!PS-Adobe-2.0 EPSF-2.0", "%%Pages: 1", "%%Orientation: Portrait"})
    psputline(l);
  psputline("%%BoundingBox: " + bbox());
  for (const char* l : {"%%TemplateBox: 0 0 0 0", "%%Title: Hexmaker Graphics", "%%Creator: Hexmaker"})
    psputline(l);
  const std::string u = fieldtext(user, nu), hn = fieldtext(host, nh);
  // The host name appears only behind a user name; with no user name the whole line is left out.
  if (!u.empty()) psputline("%%For: " + u + (hn.empty() ? "" : "@" + hn));
  if (dated) psputline("%%CreationDate: " + datetext(y, mo, d, h, mi, s));
  for (const char* l :
       {"%%DocumentFonts: Courier Courier-Bold", "%%DocumentNeededFonts: Courier Courier-Bold",
        "%%DocumentProcSets: HexmakerDict 0 0", "%%DocumentSuppliedProcSets: HexmakerDict 0 0",
        "%%EndComments", "%%BeginProlog", "%%BeginProcSet: HexmakerDict 0 0",
        "/HexmakerDict dup 16 dict def load begin", " /m {moveto} def", " /l {lineto} def", "end",
        "%%EndProcSet", "%%EndProlog", "%%BeginSetup", "%%IncludeFont: Courier",
        "%%IncludeFont: Courier-Bold", "%%EndSetup", "%%Page: HexmakerPage1 1",
        "%%PageFonts: Courier Courier-Bold"})
    psputline(l);
  psputline("%%PageBoundingBox: " + bbox());
  const double fs = fontsize();
  // Text is raised by a fifth of the unrounded size, while the font itself is scaled to the
  // rounded one: 8.64 gives an offset of 1.728 and a 9 point font.
  p.textoff = 0.2 * fs;
  psputline("/Courier findfont " + fmtf(std::round(fs), 6, 0) + " scalefont setfont");
  psputline("HexmakerDict begin");
  psputline(fmtf(picout.linethick, 6, 2) + " setlinewidth");
}

// The first stroke paints the path still pending from the last lines, and "end" closes the
// dictionary that psheader opened with "begin".
void pstrailer() {
  for (const char* l : {"stroke", "showpage", "%%Trailer", "end", "%%EOF"}) psputline(l);
}

// A move to the end of the last line is left out, so joined segments form one path. A move that is
// written also strokes the path first once it holds more than 100 segments, which bounds the path
// length.
void psmoveto(double x, double y) {
  Psfile& p = graphics::psfile;
  const double X = pagex(x), Y = pagey(y);
  if (X == p.lastx && Y == p.lasty) return;
  if (p.segments > 100) {
    psputline("stroke");
    p.segments = 0;
  }
  psputline(fmtf(X, 8, 2) + " " + fmtf(Y, 8, 2) + " m");
}

void pslineto(double x, double y) {
  Psfile& p = graphics::psfile;
  const double X = pagex(x), Y = pagey(y);
  psputline(fmtf(X, 8, 2) + " " + fmtf(Y, 8, 2) + " l");
  ++p.segments;
  // A long chain of joined lines would never write a move and so never be stroked. From the 105th
  // segment on the end point is forgotten, which forces the next psmoveto to stroke, restart the
  // count and set the position again.
  if (p.segments > 104) {
    p.lastx = p.lasty = nopen;
  } else {
    p.lastx = X;
    p.lasty = Y;
  }
}

void pstext(std::string_view text, double x, double y) {
  Psfile& p = graphics::psfile;
  psputline(fmtf(pagex(x), 8, 2) + " " + fmtf(pagey(y) + p.textoff, 8, 2) + " m (" +
            std::string(text) + ") show");
  // Showing text shifts the PostScript current point, so the remembered line end no longer holds.
  p.lastx = p.lasty = nopen;
}

void psprevline(double, double, double, double) {}

std::string datetext(hxint year, hxint month, hxint day, hxint hour, hxint minute, hxint second) {
  static constexpr const char* months[] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};
  // A month outside 1 to 12 gives an empty name instead of reading past the table.
  const char* m = month >= 1 && month <= 12 ? months[month - 1] : "";
  std::string s = std::string(m) + " " + fmti(day, 2) + ", " + fmti(year, 4) + " " +
                  fmti(hour, 2) + ":" + fmti(minute, 2) + ":" + fmti(second, 2);
  // A blank two places before a ":" or just after one is a zero.
  for (std::size_t k = 0; k < s.size(); ++k) {
    // Numbers come padded with blanks to two places: " 9: 5: 7" becomes "09:05:07".
    if (s[k] != ':') continue;
    if (k >= 2 && s[k - 2] == ' ') s[k - 2] = '0';
    if (k + 1 < s.size() && s[k + 1] == ' ') s[k + 1] = '0';
  }
  // Runs of blanks shrink to one, so a one-digit day, padded to two places, does not leave a gap
  // after the month.
  std::string out;
  for (char c : s)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace hx
