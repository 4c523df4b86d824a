// The PostScript picture file: see psfile.h.
#include "graphics/devices/psfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/numfield.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/preview.h"
#include "graphics/devices/tiffprev.h"
#include "input/message.h"

namespace hx {

namespace {

// Page coordinates of a picture point lie between 18 and 684, so no real pen point equals this
// value. Setting lastx and lasty to it makes the next psmoveto write its move.
constexpr double nopen = -123456.789;
// A threshold and not a hard limit: it is tested after an append, so the buffer may pass it by the
// length of one append.
constexpr std::size_t bufmax = 1 << 16;
constexpr hxint tiffoffset = 30;  // the TIFF section follows the EPS binary header
constexpr hxint textmax = 101;    // characters of a text line's text

// pos already counts these bytes, so the buffer must be flushed before any seek, or they would
// land at the wrong place.
std::string outbuf;  // lines not yet written

double pagex(double x) { return 576.0 * x + 18.0; }
double pagey(double y) { return 576.0 * y + 108.0; }

// The unit square under pagex and pagey: (0, 0) gives (18, 108) and (1, 1) gives (594, 684). The
// numbers must change together with those two functions.
std::string bbox() { return fmti(18, 6) + fmti(108, 6) + fmti(594, 6) + fmti(684, 6); }

// The font size: 576 times the character height, or less when the width
// allows less (Courier's width is 0.6 of its size).
double fontsize() { return std::min(576.0 * psfile.charh, 576.0 * psfile.charw / 0.6); }

// The first failure of a write is reported; the file is written no more.
void writefailed() {
  // The flag is set before the message and stays set until the next psheader, which keeps the
  // report to one a file.
  Psfile& p = graphics::psfile;
  if (p.failed) return;
  p.failed = true;
  putmsgtext(" error - cannot write the PostScript picture file " +
             std::string(trimmed(picout.psfilename, 80)));
}

void flush() {
  Psfile& p = graphics::psfile;
  if (outbuf.empty()) return;
  if (!p.failed && fdwrite(p.fd, outbuf.data(), static_cast<hxint>(outbuf.size())) != 0)
    writefailed();
  // Cleared after a failure too, so that the buffer does not grow while the picture goes on
  // drawing.
  outbuf.clear();
}

// Counts into pos only. Callers whose bytes are PostScript text add to bytes themselves, as
// pathline does; the TIFF section and the preview room stay out of that count.
void rawout(const void* bytes, std::size_t n) {
  graphics::psfile.pos += static_cast<hxint>(n);
  outbuf.append(static_cast<const char*>(bytes), n);
  if (outbuf.size() >= bufmax) flush();
}

// Writes at a position of the file, then goes back to its end.
void patch(hxint at, const std::vector<unsigned char>& bytes) {
  Psfile& p = graphics::psfile;
  // The buffered tail has to reach the end of the file before the position moves. After it the
  // file is pos bytes long, which is where the last seek returns to.
  flush();
  if (p.failed) return;
  if (fdseek(p.fd, at) != at || fdwrite(p.fd, bytes.data(), static_cast<hxint>(bytes.size())) != 0)
    writefailed();
  (void)fdseek(p.fd, p.pos);
}

// "X Y m" or "X Y l": two page coordinates 8 wide with 2 decimals.
void pathline(double X, double Y, char op) {
  // 8 + 1 + 8 + 1 + 1 + 1 = 20 characters, written without psputline because this is done for
  // every move and segment. The point (0.5, 0.5) gives 306.00 and 396.00.
  char line[20];
  fieldf(line, 8, X, 2);
  line[8] = ' ';
  fieldf(line + 9, 8, Y, 2);
  line[17] = ' ';
  line[18] = op;
  line[19] = '\n';
  graphics::psfile.bytes += 20;
  rawout(line, 20);
}

void hexroom() {
  Psfile& p = graphics::psfile;
  const Prevraster& r = prevraster;
  psputline("%%BeginPreview: " + fmti(r.w, 4) + " " + fmti(r.h, 4) + " 1 " + fmti(r.h, 4));
  p.prevpos = p.pos;
  // Each row takes "%", two digits a byte and a line end: a 256 by 256 raster needs (2 * 32 + 2) *
  // 256 = 16896 bytes. The room must match what the write hook puts there in pstrailer, since the
  // text behind it is already in place.
  const hxint room = prevhex().size != nullptr ? prevhex().size('L', r.w, r.h, 1)
                                               : (2 * ((r.w + 7) / 8) + 2) * r.h;
  const std::string blanks(128, ' ');
  // The blanks go through rawout because psputline would drop a blank line.
  for (hxint left = room; left > 0; left -= 128)
    rawout(blanks.data(), static_cast<std::size_t>(std::min<hxint>(left, 128)));
  psputline("%%EndPreview");
}

}  // namespace

// Takes effect at the next psheader, which copies bit 0 into binary; a file already open keeps its
// form.
void setepsf(hxint v) { graphics::psfile.epsf = v; }

void psputline(std::string_view line) {
  std::size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  // Without an open file the line is dropped, so fd must be set before psheader runs.
  if (n == 0 || !psisopen()) return;
  graphics::psfile.bytes += static_cast<hxint>(n) + 1;
  graphics::psfile.pos += static_cast<hxint>(n) + 1;
  outbuf.append(line.data(), n);
  outbuf += '\n';
  if (outbuf.size() >= bufmax) flush();
}

// Fixes the layout that pstrailer later patches: whatever is reserved here must have its final
// length already, because the text follows directly.
void psheader() {
  Psfile& p = graphics::psfile;
  outbuf.clear();
  p.segments = 0;
  p.lastx = p.lasty = nopen;
  p.bytes = 0;
  p.pos = 0;
  p.failed = false;
  p.binary = (p.epsf & 1) != 0;
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  const bool dated = datetime(y, mo, d, h, mi, s) != 0;
  const hxint res = prevsettings.res;
  if (p.binary) {
    // The header is written at the end, when the lengths are known; the
    // image, drawn black on white, goes behind the TIFF directory.
    const std::string date = dated ? tiffdate(y, mo, d, h, mi, s) : "";
    const bool big = tiffbigendian(prevsettings.byteorder);
    // Background 1 makes the pen 0, which suits the TIFF entry that declares 0 as black. The hex
    // form below uses the opposite values. The raster must exist before its rows are written as a
    // placeholder.
    prevsetup(32, res, res, 1);
    const std::vector<unsigned char> head(tiffoffset, 0);
    rawout(head.data(), head.size());
    const std::vector<unsigned char> tiff = prevtiffbytes(big, res, res, date);
    rawout(tiff.data(), tiff.size());
    // tifflen includes the image rows and tiffhead does not, so the image begins at byte 30 +
    // tiffhead of the file and the text at 30 + tifflen.
    p.tifflen = prevsize(res, res, date);
    p.tiffhead = static_cast<hxint>(tiff.size());
    const std::vector<unsigned char> rows =
        prevrows(prevraster.bits.data(), static_cast<hxint>(prevraster.bits.size()));
    rawout(rows.data(), rows.size());
    // The header's text length counts from the first PostScript line on.
    p.bytes = 0;
  } else {
    prevsetup(32, res, res, 0);
  }
  prevcharsize(p.charw, p.charh);
  for (const char* l : {"%!PS-Adobe-2.0 EPSF-2.0", "%%Pages: 1", "%%Orientation: Portrait"})
    psputline(l);
  psputline("%%BoundingBox: " + bbox());
  for (const char* l : {"%%TemplateBox: 0 0 0 0", "%%Title: Hexmaker Graphics", "%%Creator: Hexmaker"})
    psputline(l);
  if (dated) psputline("%%CreationDate: " + datetext(y, mo, d, h, mi, s));
  for (const char* l :
       {"%%DocumentFonts: Courier Courier-Bold", "%%DocumentNeededFonts: Courier Courier-Bold",
        "%%DocumentProcSets: HexmakerDict 0 0", "%%DocumentSuppliedProcSets: HexmakerDict 0 0",
        "%%EndComments"})
    psputline(l);
  if (!p.binary) hexroom();
  for (const char* l :
       {"%%BeginProlog", "%%BeginProcSet: HexmakerDict 0 0",
        "/HexmakerDict dup 16 dict def load begin", " /m {moveto} def", " /l {lineto} def", "end",
        "%%EndProcSet", "%%EndProlog", "%%BeginSetup", "%%IncludeFont: Courier",
        "%%IncludeFont: Courier-Bold", "%%EndSetup", "%%Page: HexmakerPage1 1",
        "%%PageFonts: Courier Courier-Bold"})
    psputline(l);
  psputline("%%PageBoundingBox: " + bbox());
  const double fs = fontsize();
  // Taken from the unrounded size, while the font itself is scaled to whole points. With the
  // default character size both limits give 12, and the offset is 2.4.
  p.textoff = 0.2 * fs;
  psputline("/Courier findfont " + fmtf(std::round(fs), 6, 0) + " scalefont setfont");
  psputline("HexmakerDict begin");
  psputline(fmtf(picout.linethick, 6, 2) + " setlinewidth");
}

void pstrailer() {
  Psfile& p = graphics::psfile;
  const Prevraster& r = prevraster;
  if (p.binary) {
    for (const char* l : {"stroke", "%%Trailer", "end", "%%EOF"}) psputline(l);
    // The closing lines must be out before this point, since both the end of the file and the text
    // length in the binary header include them.
    const hxint end = p.pos;
    patch(0, epsdosbytes(tiffoffset + p.tifflen, p.bytes, 0, 0, tiffoffset, p.tifflen));
    // Replaces the blank rows from psheader with the finished drawing; the raster has kept its
    // size, so the length is the same.
    patch(tiffoffset + p.tiffhead, prevrows(r.bits.data(), static_cast<hxint>(r.bits.size())));
    // Cuts off whatever the file may still hold behind the last line.
    if (!p.failed && fdtruncate(p.fd, end) != 0) writefailed();
    return;
  }
  for (const char* l : {"stroke", "showpage", "%%Trailer", "end", "%%EOF"}) psputline(l);
  // Everything must be in the file before the seek back to the preview room.
  flush();
  if (p.failed || prevhex().write == nullptr) return;
  if (fdseek(p.fd, p.prevpos) != p.prevpos ||
      prevhex().write(p.fd, r.bits.data(), r.w, r.h, 32) != 0)
    writefailed();
  (void)fdseek(p.fd, p.pos);
}

void psmoveto(double x, double y) {
  Psfile& p = graphics::psfile;
  const double X = pagex(x), Y = pagey(y);
  // The pen is already there, so a chain of joined segments becomes one path without repeated
  // moves.
  if (X == p.lastx && Y == p.lasty) return;
  // Paths are kept short by stroking at a move once more than 100 segments have gathered. "stroke"
  // ends the path, so the move written below is needed to start the next one.
  if (p.segments > 100) {
    psputline("stroke");
    p.segments = 0;
  }
  pathline(X, Y, 'm');
}

void pslineto(double x, double y) {
  Psfile& p = graphics::psfile;
  const double X = pagex(x), Y = pagey(y);
  pathline(X, Y, 'l');
  ++p.segments;
  // In a long chain every move would be skipped and the path never stroked. From the 105th segment
  // on the pen point is forgotten, so the next psmoveto is written and strokes the path first.
  if (p.segments > 104) {
    p.lastx = p.lasty = nopen;
  } else {
    p.lastx = X;
    p.lasty = Y;
  }
}

std::string psescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, so that bytes above 127 compare and shift properly where char is signed.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '(' || c == ')') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c > 126) {
      out += '\\';
      // Three octal digits, always all three, so that a digit following in the text is not taken
      // in: byte 233 becomes \351.
      out += static_cast<char>('0' + (c >> 6 & 7));
      out += static_cast<char>('0' + (c >> 3 & 7));
      out += static_cast<char>('0' + (c & 7));
    } else {
      out += ch;
    }
  }
  return out;
}

void pstext(std::string_view text, double x, double y) {
  Psfile& p = graphics::psfile;
  // Cut before escaping, so the limit counts typed characters and never splits an escape sequence.
  text = text.substr(0, std::min<std::size_t>(text.size(), textmax));
  prevorigin(x, y);
  prevtext(graphics::prevraster, text);
  psputline(fmtf(pagex(x), 8, 2) + " " + fmtf(pagey(y) + p.textoff, 8, 2) + " m (" +
            psescape(text) + ") show");
  // "show" moves the current point by the width of the text, so the next segment needs a move of
  // its own.
  p.lastx = p.lasty = nopen;
}

// Takes picture units, not page points. pslineto leaves the raster alone, so a segment shows in
// the preview only through this call.
void psprevline(double x1, double y1, double x2, double y2) {
  prevline(graphics::prevraster, x1, y1, x2, y2);
}

std::string datetext(hxint year, hxint month, hxint day, hxint hour, hxint minute, hxint second) {
  static constexpr const char* months[] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};
  // A month outside 1 to 12 gives an empty name instead of an index outside the table.
  const char* m = month >= 1 && month <= 12 ? months[month - 1] : "";
  std::string s = std::string(m) + " " + fmti(day, 2) + ", " + fmti(year, 4) + " " +
                  fmti(hour, 2) + ":" + fmti(minute, 2) + ":" + fmti(second, 2);
  // A blank two places before a ":" or just after one is a zero.
  for (std::size_t k = 0; k < s.size(); ++k) {
    // For 9:07:03 the fields come out as " 9: 7: 3"; the first colon mends the hour and the
    // minute, the second the seconds, giving "09:07:03".
    if (s[k] != ':') continue;
    if (k >= 2 && s[k - 2] == ' ') s[k - 2] = '0';
    if (k + 1 < s.size() && s[k + 1] == ' ') s[k + 1] = '0';
  }
  std::string out;
  // Drops the second blank left by a one-digit day: "March  5" becomes "March 5".
  for (char c : s)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace hx
