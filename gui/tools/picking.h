// Picking and selection, first form: what the pictures ask of it. The
// pick-label registry keeps the number labels each picture window shows
// (1024 labels and a text buffer of 4096 bytes a window), and a label under
// the pointer can be picked from it, the object it names highlighted in
// XOR; the pick fields keep their texts, each shown in its field of the
// Environment window's Pick page while the window is up; a picked node or
// point (gui/tools/picknode) is the pick too, marked by its cross-hair and
// its text. The outlines of the parts already built are drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// Waits for a click in the physical picture window and gives its position;
// false (nothing set) while no window can be used.
bool clickpoint(std::string_view prompt, double& x, double& y);
// A new picture in the current window: its pick labels cleared, and in
// the main window the selection; a picture drawn with its texts switched
// off keeps them and the pick, whose highlight is drawn again at the next
// idle moment (redrawpick). The open list tools are asked to draw their
// marks again.
void picklabelnew();
// The current pick's highlight drawn again (on a picture drawn anew).
void redrawpick();
// A label drawn in the current picture (its text up to the first blank):
// 0 when stored; 1 when there is no picture window, the text is empty,
// the window's registry is full, or the label's window pixel lies outside
// the 16-bit range.
hxint picklabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind);
// The labels the current window's registry holds.
hxint picklabelcount();
// The label under the window pixel (x, y) of the physical window (y
// upwards from its bottom): its kind (0 when none), highlighted and kept as
// the current pick; none clears the current pick.
hxint picklabelfind(hxint x, hxint y);
// The current pick's text into text (room characters at most, the rest
// blank); its length, 0 when nothing is picked.
hxint picklabeltext(char* text, hxint room);
// The picked label's highlight erased; nothing is picked afterwards.
void unhilitelabel();
// The kind of the picked label, 8 for a picked node, 0 for none.
hxint picklabelkind();
// The remembered pick text: n = -1 gives it back (x, y, the text and its
// length n), n = 0 forgets it, n > 0 keeps x, y and the first min(n, 16)
// characters of text; other n do nothing.
void picklabelmem(double& x, double& y, std::string& text, hxint& n);
// The remembered pick text drawn (XOR) in the physical window, at its place
// in the window's nominal pixels (y upwards).
void picklabeldraw();
// A picked node or mesh point at (px, py, pz), global Cartesian: its
// text remembered at (x, y) and drawn with the point's cross-hair, and it
// becomes the current pick (picklabeltext gives its text, unhilitelabel
// erases both).
void picknodeshow(double x, double y, std::string_view text, double px, double py, double pz);
// A picked point on a surface, curve or edge at (px, py, pz), global
// Cartesian: its cross-hair drawn, and it becomes the current pick.
void picksurfpoint(double px, double py, double pz);
// When the current pick is a point on a surface: the picked coordinates as
// the coordinate field keeps them (global Cartesian) and true; else false.
bool pickpointshow(double& x, double& y, double& z);

// The object a pick label names by its text, for the kinds whose pick
// highlights an object: 1 a surface, 3 a surface's edge, 4 a 3D curve, 9 a
// part, 13 a block-boundary interface; kind 0 for any other label. A
// surface's label (kind 3: up to its first ".") is first taken as the start
// of a surface's stored name, the first such surface; else the digits
// before the first "." give the number and those after it the edge, what
// follows a second "." left aside; a field that is not digits gives 0.
struct Labelobj {
  hxint kind = 0;
  hxint n = 0;
  hxint edge = 0;
};
Labelobj labelobject(hxint kind, std::string_view text);

// The pick fields of the Environment window, each keeping (and showing,
// while the window is up) the last picked item of its kind.
namespace pickfield {
inline constexpr hxint label = 1, surface = 2, curve = 3, edge = 4, region = 5, node = 6, bb = 7;
}
void picktext(hxint field, std::string_view text);
void pickinfo(hxint field, hxint n);  // the number n
// A pick of three numbers: the node field shows a alone when b is 0, else
// "a.b" for c 0 (a part's point), "BBa.b" for c -1 (a block boundary's),
// "a b c" otherwise (a node of the open part); the edge field "a.b" (edge b
// of surface a); the region field "a b c"; any other field a.
void pickinfo(hxint field, hxint a, hxint b, hxint c);
// An identifier typed in a pick field: up to three integers separated by
// blanks, or two by a "." before the first blank ("BB" first, in any case:
// a block boundary's point, exactly two numbers, third -1). Status 0; 1
// for a malformed text (an item above 10 characters, too many items); n
// when item n is no integer.
[[nodiscard]] hxint pickidparse(std::string_view text, hxint& first, hxint& second, hxint& third);
// The field's text ("" for a field that does not exist).
std::string pickfieldtext(hxint field);
// n < 0: the remembered picked node (0 none); otherwise n is remembered
// and given back.
hxint pickednode(hxint n);
// The highlighted objects of the selection removed from the picture (61)
// or shown alone (62); each says so when nothing is highlighted.
void pickselshow(hxint code);
// An action that a picking tool leaves to the interface main loop, for its
// next call once the interface queue is drained: before the redraws and the
// next event of the window layer, and once (a later one replaces one that
// waits). pickdeferred runs the one that waits: false when none does.
void setpickdeferred(std::function<void()> action);
bool pickdeferred();

// The outline chains of the parts already built that are shown (work array
// 102 over the merged node table), projected with the physical view and
// drawn in the current pen; a segment with an end behind the eye is left
// out.
void drawoutlines(double x0, double y0, double w, double h);

// The per-run reset (registered at start-up by gui/hooks).
void pickingreset();

}  // namespace hx
