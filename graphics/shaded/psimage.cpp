// The PostScript raster image of a shaded picture: see psimage.h.
#include "graphics/shaded/psimage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "input/message.h"

namespace hx {

namespace {

// Writes the raster of a shaded picture as an Encapsulated PostScript file, then its texts, then
// the closing lines. psimagebegin opens the unit and writes the page lines and hex pixels,
// psimagetext may then add text lines, and psimageend writes the tail and closes the unit. They
// share one state record, so only one picture is in hand at a time. The first failed write sets a
// flag that drops the later lines, but the unit is still closed at the end.
struct Imagefile {
  bool open = false;
  bool failed = false;  // a write failed: the rest of the picture is dropped
  std::string name;
};
Imagefile image;

constexpr char hexdig[] = "0123456789abcdef";

// One line; false (after the message of the part of the file) when it
// cannot be written.
bool out(std::string_view line) {
  // Once a write has failed nothing more goes to the unit, so callers can stop at the first false
  // without leaving a file with a gap in its middle.
  if (!image.open || image.failed) return false;
  if (unitwriteline(imageunit, line) == 0) return true;
  image.failed = true;
  return false;
}

// The name is given for a failure in the head or the pixels, and left out for one in the tail.
void writefailed(bool named) {
  if (named) {
    putmsgtext("I/O Error - Unable to write postscript file :");
    putmsgtext(image.name);
  } else {
    putmsgtext("I/O Error - Unable to write postscript file");
  }
  putmsgtext("(File is probably write-protected)");
}

std::string w4(hxint v) { return fmti(v, 4); }

// The page lines: the head, the image procedure of the mode, the setup.
bool head(hxint mode, hxint w, hxint h, double x0, double fs) {
  hxint y = 0, mo = 0, d = 0, hr = 0, mi = 0, s = 0;
  const bool dated = datetime(y, mo, d, hr, mi, s) != 0;
  // The right edge comes to 594: with w = 1000, x0 is 17.9995, and 17.9995 + 576.5 = 594.4995
  // rounds to 594.
  const std::string box = " " + fmti(17, 5) + " " + fmti(108, 5) + " " +
                          fmti(static_cast<hxint>(std::llround(x0 + 576.0 + 0.5)), 5) + " " +
                          fmti(685, 5);
  const std::string size = " " + w4(w) + " " + w4(h) + " " + w4(8);
  // A positive h maps the first row of the data to the bottom of the unit square, which suits a
  // raster stored from the bottom row up. The closing bracket is part of the string; the opening
  // one is written by each mode.
  const std::string matrix = w4(w) + " 0 0 " + w4(h) + " 0 0 ]";
  std::vector<std::string> lines = {"%!PS-Adobe-2.0 EPSF-2.0", "%%Pages: 1",
                                    "%%Orientation: Portrait", "%%BoundingBox: " + box,
                                    "%%TemplateBox: 0 0 0 0", "%%Title: Hexmaker Raster Image",
                                    "%%Creator: Hexmaker"};
  if (dated) lines.push_back("%%CreationDate: " + datetext(y, mo, d, hr, mi, s));
  for (const char* l :
       {"%%DocumentFonts: Courier Courier-Bold", "%%DocumentNeededFonts: Courier Courier-Bold",
        "%%DocumentProcSets: HexmakerDict 0 0", "%%DocumentSuppliedProcSets: HexmakerDict 0 0",
        "%%EndComments", "%%BeginProlog", "%%BeginProcSet: HexmakerDict 0 0",
        "/HexmakerDict dup 16 dict def load begin", "  /m {moveto} def", "  /l {lineto} def"})
    lines.emplace_back(l);
  // The read buffer holds w bytes: a whole row in grey, a third of a row in colour, where the
  // image operator calls the procedure again until it has enough.
  lines.push_back("  /picstr " + w4(w) + " string def");
  if (mode == 1) {
    lines.insert(lines.end(), {"  /t {moveto show} def", "  /image_raster", "    {" + size,
                               "      [ " + matrix, "      { currentfile picstr readhexstring pop }",
                               "      image", "    } def"});
  } else {
    // The interpreter chooses when the file is printed: colorimage if it knows that operator, else
    // a procedure that reads three bytes and makes one grey byte. Red 100, green 200, blue 100
    // gives 11 + 118 + 30 = 159.
    lines.insert(lines.end(),
                 {"  /str3 3 string def", "  /str1 1 string def", "  /t {moveto show} def",
                  "  /colorimage where", "  { /image_raster {", "    pop", "    " + size,
                  "    [" + matrix, "    { currentfile picstr readhexstring pop }", "    false 3",
                  "    colorimage } def }",
                  "  { ( Warning : Color image sent to B & W Printer\\\\012) print",
                  "    (           Attempting to convert to Grey Scale\\\\012) print",
                  "    /image_raster {", "      " + size, "      [" + matrix, "      { str1 dup 0",
                  "        currentfile str3 readhexstring pop", "        {} forall",
                  "        .11 mul exch .59 mul add exch .3 mul add", "        round cvi put } bind",
                  "      image } def } ifelse"});
  }
  // The dictionary opened and the graphics state saved here are closed by the tail in psimageend.
  // The scale of 576 makes the picture the unit square, so text positions are fractions of it and
  // the font size is divided by 576 again.
  lines.insert(lines.end(),
               {"end", "%%EndProcSet", "%%EndProlog", "%%BeginSetup", "%%IncludeFont: Courier",
                "%%IncludeFont: Courier-Bold", "%%EndSetup", "%%Page: HexmakerPage1 1",
                "%%PageFonts: Courier Courier-Bold", "%%PageBoundingBox: " + box,
                "HexmakerDict begin", "   gsave",
                "  " + fmtf(x0, 7, 1) + " " + fmtf(108.0, 7, 1) + " translate",
                "  " + fmtf(576.0, 7, 1) + " " + fmtf(576.0, 7, 1) + " scale",
                "/Courier findfont " + fmtf(fs, 5, 1) + " " + fmtf(576.0, 7, 1) +
                    " div scalefont setfont"});
  for (const std::string& l : lines)
    if (!out(l)) return false;
  return true;
}

// The pixels as hex lines: grey, exactly w h bytes, 32 to a line; colour,
// three bytes a word, 24 to a line.
bool data(const std::uint32_t* raster, hxint mode, hxint w, hxint h, hxint words) {
  const hxint bytes = mode == 1 ? w * h : 3 * words;
  const hxint perline = mode == 1 ? 32 : 24;
  // Eight words fill one line in both modes (32 grey bytes or 24 colour bytes). Grey 10 by 7 has
  // 70 bytes in 18 words, so (18 + 7) / 8 = 3 lines; the count written is 4, as the image_raster
  // line belongs to the data.
  const hxint lines = (words + 7) / 8;
  if (!out("%%BeginData: " + fmti(lines + 1, 6) + " Hex Lines") || !out("image_raster"))
    return false;
  std::string line;
  for (hxint b = 0; b < bytes; ++b) {
    unsigned v = 0;
    if (mode == 1) {
      // Grey byte 5 is in word 1, shifted down by 8 bits; in colour, byte 7 is in word 2, also
      // shifted by 8, the green of the third pixel.
      v = raster[b / 4] >> (8 * (b % 4)) & 0xffu;
    } else {
      v = raster[b / 3] >> (8 * (b % 3)) & 0xffu;
    }
    line += hexdig[v >> 4];
    line += hexdig[v & 15];
    // The second test writes out a short last line, such as the 6 bytes left after two full lines
    // of 70.
    if ((b + 1) % perline == 0 || b + 1 == bytes) {
      if (!out(line)) return false;
      line.clear();
    }
  }
  return out("%%EndData");
}

}  // namespace

void psimagereset() { image = Imagefile{}; }

bool psimageopen() { return image.open && !image.failed; }

void psimagebegin(const std::uint32_t* raster, std::string_view name) {
  image = Imagefile{};
  image.name = std::string(name.substr(0, std::min<std::size_t>(name.size(), 80)));
  const hxint mode = imagemode();
  // Leaving here or at the size test keeps the state closed, so psimagetext and psimageend then do
  // nothing.
  if (mode != 1 && mode != 2) return;
  hxint w = 0, h = 0;
  imagesize(w, h);
  if (w < 1 || h < 1) return;
  const hxint words = mode == 1 ? (8 * w * h + 31) / 32 : w * h;
  const double x0 = 18.0 - 0.5 / static_cast<double>(w);
  // A Courier character is 0.6 of the font size wide, so dividing by 0.6 makes each one
  // fontwidthratio() of the picture's width.
  const double fs = fontwidthratio() * 576.0 / 0.6;
  // A fixed name in the working directory: a link put there is refused,
  // never followed.
  if (unitopen(imageunit, image.name, {.status = Fstatus::replace, .action = Faction::write, .nofollow = true}) != 0) {
    putmsgtext("I/O Error - Cannot open postscript file :");
    putmsgtext(image.name);
    return;
  }
  image.open = true;
  // A failed head skips the pixels, so the message comes once. The unit stays open until
  // psimageend closes it.
  if (!head(mode, w, h, x0, fs) || !data(raster, mode, w, h, words)) writefailed(true);
}

void psimagetext(std::string_view text, double x, double y) {
  if (text.empty() || !psimageopen()) return;
  text = text.substr(0, std::min<std::size_t>(text.size(), 80));
  (void)out("  (" + psescape(text) + ") " + fmtf(x, 7, 4) + " " + fmtf(y, 7, 4) + " t");
}

void psimageend() {
  if (!image.open) return;
  if (!image.failed) {
    for (const char* l : {"  grestore", "  showpage", "%%Trailer", "end", "%%EOF"}) {
      if (!out(l)) {
        writefailed(false);
        break;
      }
    }
  }
  image.open = false;
  if (unitclose(imageunit) != 0) {
    putmsgtext("I/O Error - Cannot close postscript file :");
    putmsgtext(image.name);
  }
}

}  // namespace hx
