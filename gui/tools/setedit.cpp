// The set editor's state and sizes: see setedit.h.
#include "gui/tools/setedit.h"

#include <algorithm>
#include <utility>

#include "part/bitfield.h"

namespace hx {

namespace {

// The one editor state: other files read it through setedit() and change it through the functions
// below. The length of members follows from state.kind, so a change of kind must store the kind
// before the words are sized.
Seteditstate state;

hxint pos(hxint v) { return std::max<hxint>(v, 0); }

// The highest button a kind offers (1 to 8), and whether it offers "Mid".
hxint topbutton(hxint kind) {
  switch (kind) {
    case setkind::nodes: return 1;
    case setkind::shells: case setkind::faces: case setkind::qshells: case setkind::polygons: return 4;
    case setkind::bricks: case setkind::qbricks: return 8;
    case setkind::beams: return 2;
    case setkind::qbeams: return 3;
    default: return 0;
  }
}
bool offersmid(hxint kind) {
  return kind == setkind::shells || kind == setkind::faces || kind == setkind::qshells;
}

// Lengthens and never shortens: a resize keeps the old words in place, so bit k stays bit k and
// the added words hold zeros.
void size(const Setedcounts& c) {
  const auto l = static_cast<std::size_t>(setedsize(state.kind, c));
  if (state.members.size() < l) state.members.resize(l, 0);
}

}  // namespace

hxint setedsize(hxint kind, const Setedcounts& c0) {
  const Setedcounts c{pos(c0.n),   pos(c0.ns),  pos(c0.nb), pos(c0.nbm), pos(c0.nqs),
                      pos(c0.nqb), pos(c0.nqbm), pos(c0.p),  pos(c0.t)};
  switch (kind) {
    // Members are numbered from 1, so bit n itself needs a place: 64 nodes take 64 / 64 + 1 = 2
    // words, because bit 64 is the first bit of word 1.
    case setkind::nodes: return c.n / 64 + 1;
    case setkind::shells: return c.ns / 64 + 1;
    // The product is formed before the division: 100 bricks and 200 nodes give 200 / 64 + 200 / 64
    // + 3 = 9 words.
    case setkind::bricks: return 2 * c.nb / 64 + c.n / 64 + 3;
    case setkind::faces: return (c.ns + 6 * c.nb + c.nqs + 6 * c.nqb) / 64 + 6 * c.nb / 64 + 6 * c.nqb / 64 + 6;
    case setkind::beams: return c.nbm / 64 + 1;
    case setkind::qshells: return c.nqs / 64 + 1;
    case setkind::qbricks: return 2 * c.nqb / 64 + c.n / 64 + 3;
    // Facet bits start at 0, so the last of t facets lies in word (t - 1) / 64; with p = 3 and t =
    // 130 the result is 3 + 2 + 2 = 7 words.
    case setkind::polygons: return c.t > 0 ? c.p + (c.t - 1) / 64 + 2 : c.p + 2;
    case setkind::qbeams: return c.nqbm / 64 + 1;
    default: return 0;
  }
}

bool setedsensitive(hxint kind, hxint button) {
  if (button == setedmidbutton) return offersmid(kind);
  return button >= 1 && button <= topbutton(kind);
}

hxint setedbutton(hxint kind, hxint button) {
  if (kind == setkind::nodes) return 1;
  // "Mid" (9) becomes 4 here although both kinds offer it; a change to Faces passes on to the next
  // test and keeps it.
  if (kind == setkind::shells || kind == setkind::qshells) return button >= 1 && button <= 4 ? button : 4;
  if (setedsensitive(kind, button)) return button;
  return std::max<hxint>(topbutton(kind), 1);
}

// The result is a view into field's own characters, so it must not outlive them.
std::string_view setedname8(std::string_view field) {
  std::string_view s = field.substr(0, std::min<std::size_t>(field.size(), 8));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool setednameok(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty() || name.size() > 8) return false;
  const auto alnum = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
  };
  if (!alnum(name[0]) && name[0] != '_') return false;
  for (const char ch : name)
    if (!alnum(ch) && ch != '_' && ch != '-' && ch != '.' && ch != '+') return false;
  // A lone "c" before a blank opens a comment.
  return !(name.size() == 1 && (name[0] == 'c' || name[0] == 'C'));
}

const Seteditstate& setedit() { return state; }

void seteditkind(hxint kind, const Setedcounts& c) {
  // An unknown kind has size 0 and leaves the whole state as it was.
  if (setedsize(kind, c) == 0) return;
  state.kind = kind;
  state.button = setedbutton(kind, state.button);
  state.required = setedbuttoncount(state.button);
  setedclear(c);
}

bool seteditbutton(hxint button) {
  if (!setedsensitive(state.kind, button)) return false;
  state.button = button;
  state.required = setedbuttoncount(button);
  return true;
}

void seteditmode(hxint mode) {
  if (mode >= setmode::add && mode <= setmode::toggle) state.mode = mode;
}

void setedclear(const Setedcounts& c) {
  // Unlike size(), assign zeroes the old words too and may shorten the vector.
  state.members.assign(static_cast<std::size_t>(setedsize(state.kind, c)), 0);
  state.centres.clear();
}

void setedgrow(const Setedcounts& c) { size(c); }

bool seteditput(hxint k, hxint flag) {
  // The bound is the words, not the object count: 2 words accept k from 0 to 127 even for 70
  // nodes.
  if (k < 0 || k >= static_cast<hxint>(state.members.size()) * 64) return false;
  bfput1(state.members.data(), k, flag);
  return true;
}

bool seteditget(hxint k) {
  return k >= 0 && k < static_cast<hxint>(state.members.size()) * 64 && bfget1(state.members.data(), k) != 0;
}

void seteditfaces(std::vector<std::int64_t> map, std::vector<hxint> entrybits) {
  state.facemap = std::move(map);
  state.facebit = std::move(entrybits);
}
void seteditpolys(std::vector<hxint> cum) { state.cum = std::move(cum); }
void seteditcentres(std::vector<double> centres) { state.centres = std::move(centres); }

void seteditreset() { state = Seteditstate{}; }

}  // namespace hx
