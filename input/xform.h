// The coordinate transformation language: a list of affine transformations
// (a 3x3 matrix M by rows and a translation t, mapping x to M.x + t), each
// built from elementary operations read from the command line ("rx" 30,
// "mz" 1, "raxis", "tf", "repeat" ...) or from three points ("rt", "cy",
// "sp"). Each operation is applied after the ones before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// The point input of "tf" and "ftf" (readcoord of the commands of every
// phase, which registers it at start-up): " coordinate option
// (rt,cy,sp,pt):" and the point in that form, in Cartesian coordinates,
// with every word and number read appended to text; status 0 set, 2 the
// input ended, 3 refused (after the message and the input-error report).
using Coordreader = void (*)(double& x, double& y, double& z, std::string& text, hxint& status);
void setcoordreader(Coordreader reader);
void coordreadermissing(Hooknames& missing);

inline constexpr hxint xftextmax = 16384;

// The words and numbers of the last transformations read, as typed,
// separated by one blank. Callers that store a transformation keep its text.
struct Xftext {
  char text[xftextmax];
  hxint len = 0;
  std::string str() const { return std::string(text, static_cast<std::size_t>(len)); }
};
namespace input {
inline Xftext xftext;  // the mutable instance: input/ only
}
inline const Xftext& xftext = input::xftext;
// Forgets the text of the last transformation read.
inline void xftextclear() { input::xftext.len = 0; }

// The orientation setting of the command "orpt" (code 1 "+", -1 "-",
// 2 "flip", 0 "off", and its reference point), copied by the word "normal".
struct Orient {
  hxint code = 0;
  double pt[3] = {0.0, 0.0, 0.0};
};
namespace input {
inline Orient orient;  // the mutable instance: input/ only
}
inline const Orient& orient = input::orient;
// The orientation mode ("orpt": 1 "+", -1 "-", 2 "flip", 0 "off") and a
// coordinate c of its point.
void setorientcode(hxint code);
void setorientpoint(int c, double v);
// The coordinate-reference type of the transformations ("cooref"): 1
// absolute, 0 symbolic.
namespace input {
inline hxint coordref = 1;  // the mutable instance: input/ only
}
inline const hxint& coordref = input::coordref;
void setcoordref(hxint v);

// Reads up to n transformations (n >= 1 on entry) into m (9 per
// transformation) and t (3 per transformation), memory of the caller's own.
// On return n is the number read, or -1 when the input ended at the first
// word (the caller abandons its command). normrec (5 reals): the offset in
// the normal direction (0 unless "normal" was given), the orientation code
// and the reference point.
void readxform(double* m, double* t, hxint& n, double* normrec);
// readxform of up to n into the work arrays rot (9 words a transformation)
// and trans (3 words), which grow to hold those read (their words past them
// are left as they are; a repeat takes its room in them before it is made).
// The input is read into memory of our own, which grows with the
// transformations made (n is only a bound), and copied after, since reading
// it may move the work space. Returns the number read, -1 when the input
// ended at the first word.
hxint readxformarrays(hxint rot, hxint trans, hxint n);
// Reads one transformation with the smaller word set of the surface
// transformations; status is 1 on entry and 0 when it was read completely.
void readxform1(double* m, double* t, hxint& status);
// Transformation k of m and t from three points: e1 along P1-P2, e3 normal
// to the plane of the three points, e2 = e3 x e1, translation P1. False
// (after the message and the input-error report) when the points do not
// span a plane.
[[nodiscard]] bool xfthreept(const double* x, const double* y, const double* z, double* m,
                             double* t, hxint k);
// Applies a rotation about coordinate axis 1 (x), 2 (y) or 3 (z) by angle
// degrees to the transformation (m, t).
void xfrotate(double* m, double* t, hxint axis, double angle);

// The words of the language (its start words, their long forms and the
// keyword list's words), whether w is one of them (in either case), and
// whether a transformation is being read: "help" there names the entry that
// gives them (main/helpcmd, and the interface for a typed line).
std::span<const std::string_view> xformwords();
bool isxformword(std::string_view w);
bool xformreading();

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void xformreset();

}  // namespace hx
