// The history windows of surfaces, curves, edges and block boundaries
// apart from their drawing: which commands of the history table's rows
// each takes and the text it shows for them, the entries sorted by their
// leading key, the list scrolled, and the window's layout in picture units
// (the Sort and Close buttons, the two columns, the scroll bar and its
// thumb, the thumb dragged).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The kinds: 1 surfaces, 2 curves, 3 edges, 4 block boundaries.
inline constexpr hxint subkinds = 4;
// The most entries a window lists, and the characters of a shown text.
inline constexpr hxint submaxentries = 10000;
inline constexpr hxint subtextmax = 300;

// The title of a kind's window, its first heading, and the word the empty
// list names.
std::string_view subtitle(hxint kind);
std::string_view subheading(hxint kind);
std::string_view subnone(hxint kind);

// Whether a command word (the row's command column) is of the kind, and
// the text shown for its arguments.
bool subtakes(hxint kind, std::string_view word);
std::string subargtext(hxint kind, std::string_view word, std::string_view args);

// One row of the history table as a window reads it.
struct Subrow {
  std::string_view word, number, args;
};

struct Subentry {
  std::string id, text;
};
// The list of one window.
struct Sublist {
  std::vector<Subentry> entries;
  std::vector<hxint> order;  // entry numbers (from 1) in the order shown
  bool sort = false;
  hxint first = 1;  // the first entry shown (position in order)
  hxint nvis = 8;   // the list rows that fit
  hxint count() const { return static_cast<hxint>(entries.size()); }
};
// The entries of the kind from the rows in their order (at most
// submaxentries); width becomes at least the longest argument text taken.
// Sorted when the list sorts: by the length of the text's key (before its
// first "." for edges, its first "." or blank for the others), then by its
// first characters, equal texts kept in their order.
void subhistcollect(Sublist& l, hxint kind, const std::vector<Subrow>& rows, hxint& width);
// times times, the first entry shown moved back by step (1 up, -1 down),
// within 1 and the count; nothing for an empty list.
void subhistscroll(Sublist& l, hxint step, hxint times);
void subhistpage(Sublist& l, hxint step);
// The first entry shown as the rows are drawn: 1 when all fit.
hxint subhistfirst(const Sublist& l);

// The window's layout for W x H picture units and a cell of cw x rh.
struct Sublayout {
  double W = 0, H = 0, cw = 1, rh = 1;
  // The buttons: left, right, and the height band that takes presses.
  double sortx0 = 0, sortx1 = 0, closex0 = 0, closex1 = 0, btny0 = 0, btny1 = 0;
  double barbottom = 0;            // the bottom of the button bar
  double col1 = 0, col2 = 0;       // the columns' left edges
  double headbase = 0;             // the headings' base line
  double sbx0 = 0, sbx1 = 0;       // the scroll bar's sides
  double sbbot = 0, sbtop = 0;     // its ends (the arrows inside them)
  double tlo = 0, thi = 0;         // the track between the arrows
  hxint nvis = 1;                  // the list rows that fit
  double rowbase(hxint k) const { return headbase - static_cast<double>(k) * rh; }
  double track() const { return thi - tlo; }
};
Sublayout sublayout(hxint kind, double W, double H, double cw, double rh);
// The window's size in picture units on opening, for a longest argument
// text of width characters.
double subwidth(hxint kind, hxint width, double cw);
double subheight(double rh);
// What a point is on: 1 Sort, 2 Close, 3 the up arrow, 4 the track above
// the thumb, 5 the thumb, 6 the track below it, 7 the down arrow, 0
// nothing.
namespace subpart {
inline constexpr int none = 0, sort = 1, close = 2, up = 3, pageup = 4, thumb = 5, pagedown = 6, down = 7;
}
int subpartat(const Sublayout& g, const Sublist& l, double x, double y);
// The thumb: its length and top.
struct Subthumb {
  double len = 0, top = 0;
};
Subthumb subthumb(const Sublayout& g, const Sublist& l);
// The thumb dragged: the pointer's height held inside the track, and the
// first entry shown for the thumb's top t.
double subclamp(const Sublayout& g, double y);
hxint subdragfirst(const Sublayout& g, const Sublist& l, double t);

}  // namespace hx
