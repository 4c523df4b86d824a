// The widget item table: every control of the dialogue windows (boxes,
// push buttons, text fields, static texts, check boxes, cell tables, scroll
// bars, separator lines) is an item of one shared table of words, and every
// text an item shows lives in one shared character pool; items and texts are
// made once, when their window is first built, and never freed. An item is
// its kind word and its own words; its handle is the word after the kind
// word (word k of an item is table word handle + k, 0 no item). A scroll bar
// keeps 14 words in front of its kind word. Positions and sizes are pixels
// of the window, origin at the lower left, y upward.
//
// The table and the pool grow as items and texts come. A child item (a
// button, field, static text, check box, scroll bar or separator) is made
// only while a box is current; a field's text is cut at its maximum length.
// They are drawn by gui/widgets/wdraw, edited by gui/widgets/wfield and gui/widgets/wscroll.
//
// With them the push-button metrics and the state-word helpers that the
// windows share: state bit 1 on, 2 disabled, 4 hidden, 0x10 a toggle's look.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"

namespace hx {

namespace wkind {
inline constexpr hxint box = 1;
inline constexpr hxint button = 2;
inline constexpr hxint field = 3;
inline constexpr hxint text = 4;
inline constexpr hxint checkbox = 5;
inline constexpr hxint table = 6;
inline constexpr hxint scrollbar = 7;
inline constexpr hxint separator = 8;
}  // namespace wkind

namespace wstate {
inline constexpr std::int64_t on = 1;
inline constexpr std::int64_t disabled = 2;
inline constexpr std::int64_t hidden = 4;
inline constexpr std::int64_t toggle = 0x10;  // a field: made with a positive width
inline constexpr std::int64_t tablebox = 0x80;
}  // namespace wstate

// Word k of item h (0 outside the table) and its kind.
hxint wword(hxint h, hxint k);
void wsetword(hxint h, hxint k, hxint v);
hxint wkindof(hxint h);
// The n characters of the pool from position p; the same room to write in
// (the pool grows to hold it; valid until the pool next grows).
std::string_view wpooltext(hxint p, hxint n);
char* wpoolchars(hxint p, hxint n);

// kind 1-8: a new item's handle (0 for a child without a current box); -1
// makes the previous box current again (returns 0); -2, -3, -4 the quarter
// height, the font height and the character width; others 0.
hxint wnew(hxint kind);
void wsetsep(hxint item, hxint direction, hxint offset);
void wsetlabel(hxint button, std::string_view label, hxint extra);
void wsetfield(hxint field, std::string_view label, hxint labelslot, hxint width, std::string_view text,
               hxint maxlen);
void wsetcaption(hxint item, std::string_view text, hxint slot);
void wlinkgroup(hxint a, hxint b);
void wlinkfields(hxint a, hxint b);
void wattach(hxint a, hxint c);
void wunlink(hxint box);
void wfieldmargins(hxint mx, hxint my);
void wgetmargins(hxint& mx, hxint& my);
hxint wfieldwidth(hxint field);
hxint wfieldheight(hxint field);
// The active text field and its box (0 and 0 when none).
hxint wactive(hxint item, hxint& box);
void wsetsize(hxint item, hxint w, hxint h);
void wgetxy(hxint item, hxint& x, hxint& y);
void wsetpos(hxint item, hxint x, hxint y);
void wgetsize(hxint item, hxint& w, hxint& h);
void wsetstyle(hxint box, hxint textslot, hxint fillslot, bool frame, bool sunken, bool fill, bool alternate);
void wfieldbox(hxint field, hxint textslot, hxint fillslot, hxint margin, bool alternate);
void wpreselect(hxint item);
hxint wgetsel(hxint box, hxint item);
hxint wisshown(hxint item);
hxint wisdisabled(hxint item);
hxint wison(hxint item);
// min(n, text length) characters of the field's text into buf (n bytes of
// room), a zero byte after them when the text is shorter; -1 for an item
// that is not a text field.
hxint wfieldtext(hxint field, char* buf, hxint n);
// Colour slot n (0-10) as the drawing colour.
void wcolour(hxint slot);
// One pixel ring of a bevel from (x0, y0) to (x1, y1): the left and top
// edges in colour slot topleft, then the bottom and right ones in slot
// bottomright.
void wring(hxint x0, hxint y0, hxint x1, hxint y1, hxint topleft, hxint bottomright);

// The widget metrics, taken once from the current window's font by the
// first item: font height, blank width, descent, a quarter of the font
// height less the descent, and the button margins. The colour numbers of
// the widgets: light edges and a pressed button's text, dark edges and a
// released button's text, a pressed face, a released or disabled face.
struct Wmetrics {
  hxint fonth = 0, blank = 0, descent = 0, qoff = 0, bh = 0, bv = 0;
};
namespace wcolours {
inline constexpr hxint light = 7, dark = 4, pressed = 8, face = 5;
}
void widgetmetrics();
const Wmetrics& wmetrics();

// The state-word helpers (true -1, false 0) and the push-button metrics.
hxint wgshown(std::int64_t s);
hxint wgison(std::int64_t s);
hxint wgdisabled(std::int64_t s);
void wgseton(std::int64_t& s, bool flag);
bool wgsetdisabled(std::int64_t& s, bool flag);
void wgsethidden(std::int64_t& s, bool flag);
void wgsetplain(std::int64_t& s, bool flag);
// The button margins, kept from the first call; the metrics of the font
// taken at the first item.
void wgbtnmargins(hxint h, hxint v);
// The button margins the interface's start-up sets by the screen's width in
// pixels: (1, 0) below 641, (1, 1) below 901, (5, 2) below 1,025, (5, 4)
// from 1,025 up.
void wgscreenmargins(hxint screenw);
hxint wgbtnwidth(hxint n);
hxint wgbtnheight();

// The per-run reset (registered at start-up by gui/hooks).
void witemsreset();

}  // namespace hx
