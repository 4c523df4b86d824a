// The PostScript picture file: one Encapsulated PostScript page of one
// picture, 576 by 576 points, monochrome, written while a PostScript family
// is named (the pictures' output primitives open and close it), with a
// preview of the picture: hexadecimal comment lines in room reserved after
// the comments (EPSF flag off), or a TIFF image between a 30-byte EPS binary
// header and the PostScript text (EPSF flag on). Picture point (x, y), 0..1
// up from the lower left, is page point (576 x + 18, 576 y + 108).
//
// The lines go to the file through a buffer of about 64 KB, in the order
// the picture makes them. Every write is checked: the first that fails is
// reported once, and nothing more is written to that file.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

struct Psfile {
  hxint fd = -1;          // the open picture file; -1 while none is open
  hxint epsf = 0;         // bit 0: the binary EPS form ("epsf on" -1, "off" 0)
  bool binary = false;    // the open file's form (the EPSF flag when it was opened)
  double lastx = -123456.789, lasty = -123456.789;  // last pen point; both this: none
  hxint segments = 0;     // segments since the last "stroke"
  double textoff = 0.0;   // 0.2 times the font size, added to the y of every text
  hxint bytes = 0;        // PostScript bytes written (the binary form's count)
  double charw = 0.6 * 12.0 / 576.0;  // character width and height in picture units,
  double charh = 12.0 / 576.0;        // as the text layer sets them (12-point text)
  hxint pos = 0;          // bytes of the file so far, the buffer included
  hxint prevpos = 0;      // hex form: where the room of the preview lines starts
  hxint tifflen = 0;      // binary form: T, the TIFF section, and D, its part
  hxint tiffhead = 0;     // before the image data
  bool failed = false;    // a write failed and was reported
};
namespace graphics {
inline Psfile psfile;  // the mutable instance: graphics/ only
}
inline const Psfile& psfile = graphics::psfile;

inline bool psisopen() { return psfile.fd >= 0; }

// Stores the EPSF flag.
void setepsf(hxint v);
// The head of the file, once, right after it was created.
void psheader();
// The tail of the file and its preview, once, before it is closed.
void pstrailer();
// A pen move and a segment from the current PostScript point.
void psmoveto(double x, double y);
void pslineto(double x, double y);
// A text at a point, in the file and in the preview. Its first 101
// characters are taken; a backslash and the parentheses are escaped, and
// bytes outside 32..126 are written as \ooo, so that the text shows as typed.
void pstext(std::string_view text, double x, double y);
// The text as a PostScript string's characters.
std::string psescape(std::string_view text);
// One line unchanged, its trailing blanks cut; a blank line writes nothing.
void psputline(std::string_view line);
// The segment into the preview raster.
void psprevline(double x1, double y1, double x2, double y2);
// "Month dd, yyyy hh:mm:ss" with runs of blanks made one.
std::string datetext(hxint year, hxint month, hxint day, hxint hour, hxint minute, hxint second);

}  // namespace hx
