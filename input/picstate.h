// The picture state that the command reader consults and the repeat word of
// the part commands, kept with the reader; the part and merge command loops
// and the pictures set its fields.
#pragma once

#include <string_view>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Picstate {
  // Kind of the part picture last drawn: 10 "zzzz", 8 "zzz", 6 "tvv", 4 "disp",
  // another non-zero code a wire-frame "draw", 0 when lastpicword decides.
  hxint pictkind = 0;
  char lastpicword[8] = {'d', 'i', 's', 'p', ' ', ' ', ' ', ' '};
  // Set when the part picture must be drawn again; cleared once it is drawn.
  hxint redrawflags[2] = {0, 0};
  // Greater than 0 once a picture command has been carried out.
  hxint mergepickind = 0;
  // "+" or "+o" while a part command is being repeated, blank otherwise.
  char repeatword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  // Resolution (cells per side) of the visibility raster of hidden-line
  // pictures, its last accepted value and its square; the words held for
  // segment 1 of both buffer kinds of the picture data.
  hxint visres = 512;
  hxint visressave = 512;
  hxint visres2 = 512 * 512;
  hxint zbufwords = 0;
  // The picture refresh word: non-zero asks the command loops to draw the
  // current picture again before their next prompt (see refreshbit).
  hxint refresh = 0;
};
namespace input {
inline Picstate picstate;  // the mutable instance: input/ only
}
inline const Picstate& picstate = input::picstate;
// The repeat word ("+" or "+o"), or blanks.
inline void setrepeatword(const char word[8]) {
  for (int c = 0; c < 8; ++c) input::picstate.repeatword[c] = word[c];
}
inline void clearrepeatword() {
  for (char& c : input::picstate.repeatword) c = ' ';
}
// The largest raster resolution that both phases' "reso" take: a larger
// one, or one whose raster the work space cannot hold, keeps the size as it
// was with the warning visrestoolarge, and the run goes on.
inline constexpr hxint visresmax = 16384;
inline constexpr std::string_view visrestoolarge = " warning - resolution too large - size kept";
// The raster resolution accepted, kept as the last accepted one; the last
// accepted one again; the words held for the picture data's segment 1.
inline void setvisres(hxint v) {
  input::picstate.visres = v;
  input::picstate.visressave = v;
  input::picstate.visres2 = v * v;
}
inline void restorevisres() { input::picstate.visres = input::picstate.visressave; }
inline void setzbufwords(hxint words) { input::picstate.zbufwords = words; }
// A command that changes what is drawn sets the bit of value 2 of the
// refresh word: added when the word modulo 4 is below 2, so bit 0 stays as
// it is and the bit is never added twice. A few commands and the loops set
// the word outright.
inline void refreshbit() {
  if (input::picstate.refresh % 4 < 2) input::picstate.refresh += 2;
}
inline void setrefresh(hxint v) { input::picstate.refresh = v; }
// The kind of the part picture drawn last.
inline void setpictkind(hxint k) { input::picstate.pictkind = k; }
// The per-run reset (registered at start-up by input/hooks).
inline void picstatereset() { input::picstate = Picstate{}; }

// The titles: the 80-character picture title and the output title that the
// decks write. The part loop's "title" sets the output title and, while its
// length piclen is 0, the picture title; the merge phase's sets the picture
// title with its length and, while outlen is 0, the output title.
struct Titles {
  char picture[80];
  char output[80];
  hxint outlen = 0;
  hxint piclen = 0;
  Titles() {
    for (char& c : picture) c = ' ';
    for (char& c : output) c = ' ';
  }
};
namespace input {
inline Titles titles;  // the mutable instance: input/ only
}
inline const Titles& titles = input::titles;
// The titles' texts and lengths.
inline void setoutputtitle(const char text[80]) {
  for (int c = 0; c < 80; ++c) input::titles.output[c] = text[c];
}
inline void setoutputlen(hxint len) { input::titles.outlen = len; }
inline void setpicturetitle(const char text[80]) {
  for (int c = 0; c < 80; ++c) input::titles.picture[c] = text[c];
}
inline void setpicturelen(hxint len) { input::titles.piclen = len; }
// The part loop's "title": the output title, and the picture title with its
// length while that length is 0.
inline void parttitle(const char text[80]) {
  Titles& t = input::titles;
  for (int c = 0; c < 80; ++c) t.output[c] = text[c];
  if (t.piclen == 0) {
    for (int c = 0; c < 80; ++c) t.picture[c] = t.output[c];
    t.piclen = static_cast<hxint>(trimlen(t.picture, 80));
  }
}
// The merge phase's "titl": the picture title with its length, so that the
// pictures draw it, and the output title with its length while that length
// is 0.
inline void mergetitle(const char text[80]) {
  Titles& t = input::titles;
  for (int c = 0; c < 80; ++c) t.picture[c] = text[c];
  t.piclen = static_cast<hxint>(trimlen(t.picture, 80));
  if (t.outlen == 0) {
    for (int c = 0; c < 80; ++c) t.output[c] = t.picture[c];
    t.outlen = static_cast<hxint>(trimlen(t.output, 80));
  }
}
// The per-run reset (registered at start-up by input/hooks).
inline void titlesreset() { input::titles = Titles{}; }

}  // namespace hx
