// The history windows' lists and layout without a display: the commands
// each kind takes and its text, sorting by key, scrolling within the list,
// the thumb and the parts under a point, the thumb's drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/subhist.h"

namespace subhisttest {

using namespace hx;

std::vector<std::string> shown(const Sublist& l) {
  std::vector<std::string> t;
  for (hxint e : l.order) t.push_back(l.entries[static_cast<std::size_t>(e - 1)].text);
  return t;
}

TEST(Subhist, KindsTakeTheirCommands) {
  struct Case {
    hxint kind;
    const char *word, *args, *text;  // text nullptr: not taken
  } cases[] = {
      {1, "sf", "sd 3 sp 0 0 0 1", "3 sp 0 0 0 1"},
      {1, "sfi", "sd 12 cy 0 0 0", "12 cy 0 0 0"},
      {1, "sf", "1 2 3", "0 :Not defined"},
      {1, "ssf", "4 5", "4 5"},
      {1, "sfx", "sd 1", nullptr},
      {1, "sd", "1 pl", nullptr},
      {2, "curd", "7 lp3 1 2 3", "7 lp3 1 2 3"},
      {2, "cu", "1", nullptr},
      {3, "edge", "2.1 3", "2.1 3"},
      {3, "edg", "1", "1"},
      {3, "ed", "1", nullptr},
      {4, "bb", "5 1 1 1 2 2 2", "5"},
      {4, "trbb", "17 2", "17"},
      {4, "b", "1", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(subtakes(c.kind, c.word), c.text != nullptr) << c.kind << " " << c.word;
    if (c.text != nullptr) {
      EXPECT_EQ(subargtext(c.kind, c.word, c.args), c.text) << c.word;
    }
  }
  EXPECT_EQ(subtitle(1), "Surface History");
  EXPECT_EQ(subtitle(4), "BB History");
  EXPECT_EQ(subheading(2), "Curve#  ");
}

TEST(Subhist, CollectAndSort) {
  const std::vector<Subrow> rows = {
      {"sf        ", "   3      ", "sd 10 pl 0 0 0 1"}, {"de", "4", "1 1 1 2 2 2"}, {"sf", "5", "sd 9 sp 1"},
      {"sfi", "6", "sd 100 cy 1 2"},                    {"sf", "7", "sd 9 sp 2"},    {"sf", "8", "x"},
  };
  Sublist l;
  hxint width = 0;
  subhistcollect(l, 1, rows, width);
  EXPECT_EQ(shown(l), (std::vector<std::string>{"10 pl 0 0 0 1", "9 sp 1", "100 cy 1 2", "9 sp 2", "0 :Not defined"}));
  EXPECT_EQ(l.entries[0].id, "3");
  EXPECT_EQ(width, 16);
  // Sorted: by the key's length, then its characters; equal keys keep their
  // order ("0" before "9" of the same length).
  l.sort = true;
  subhistcollect(l, 1, rows, width);
  EXPECT_EQ(shown(l), (std::vector<std::string>{"0 :Not defined", "9 sp 1", "9 sp 2", "10 pl 0 0 0 1", "100 cy 1 2"}));
  // Edges end their key at the first "." only.
  const std::vector<Subrow> edges = {{"edge", "1", "10.2"}, {"edge", "2", "9.1 x"}, {"edge", "3", "100"}, {"edge", "4", "9.0"}};
  Sublist e;
  e.sort = true;
  subhistcollect(e, 3, edges, width);
  EXPECT_EQ(shown(e), (std::vector<std::string>{"9.0", "9.1 x", "10.2", "100"}));
  // At most submaxentries entries.
  std::vector<Subrow> many(submaxentries + 5, Subrow{"bb", "1", "2 3"});
  Sublist b;
  subhistcollect(b, 4, many, width);
  EXPECT_EQ(b.count(), submaxentries);
}

TEST(Subhist, Scrolling) {
  Sublist l;
  subhistscroll(l, 1, 3);  // empty: nothing
  EXPECT_EQ(l.first, 1);
  l.entries.resize(20);
  l.nvis = 7;
  struct Move {
    hxint step, times, first;
  } moves[] = {{1, 1, 1}, {-1, 1, 2}, {-1, 30, 20}, {-1, 1, 20}, {1, 5, 15}, {1, 30, 1}};
  for (const Move& m : moves) {
    subhistscroll(l, m.step, m.times);
    EXPECT_EQ(l.first, m.first) << m.step << " " << m.times;
  }
  subhistpage(l, -1);
  EXPECT_EQ(l.first, 8);
  // As many entries as rows or fewer: the list starts at its first.
  l.entries.resize(7);
  EXPECT_EQ(subhistfirst(l), 1);
}

TEST(Subhist, LayoutThumbAndDrag) {
  const double cw = 8, rh = 16;
  const double W = subwidth(1, 3, cw), H = subheight(rh);
  EXPECT_EQ(W, 200);
  EXPECT_EQ(subwidth(2, 40, cw), 320);
  const Sublayout g = sublayout(1, W, H, cw, rh);
  EXPECT_EQ(g.nvis, 7);
  EXPECT_EQ(g.col2 - g.col1, 14 * cw);
  EXPECT_EQ(sublayout(4, W, H, cw, rh).col2 - g.col1, 9 * cw);
  Sublist l;
  l.nvis = g.nvis;
  l.entries.resize(5);
  // Everything fits: the thumb fills the track.
  Subthumb t = subthumb(g, l);
  EXPECT_EQ(t.len, g.track());
  EXPECT_EQ(t.top, g.thi);
  EXPECT_EQ(subdragfirst(g, l, g.thi), 1);
  l.entries.resize(70);
  t = subthumb(g, l);
  EXPECT_EQ(t.len, std::max(rh, g.track() / 10));
  EXPECT_EQ(t.top, g.thi);
  struct Hit {
    double x, y;
    int part;
  } hits[] = {{2 * cw, H - 0.75 * rh, subpart::sort},
              {W - 2 * cw, H - 0.75 * rh, subpart::close},
              {10 * cw, H - 0.75 * rh, subpart::none},
              {W - 9, g.sbtop - 2, subpart::up},
              {W - 9, g.sbbot + 2, subpart::down},
              {W - 9, t.top - 1, subpart::thumb},
              {W - 9, t.top - t.len - 2, subpart::pagedown},
              {W - 30, t.top - 1, subpart::none}};
  for (const Hit& h : hits) EXPECT_EQ(subpartat(g, l, h.x, h.y), h.part) << h.x << " " << h.y;
  // The thumb at the bottom shows the last entry, half-way about the
  // middle one; its top follows the first entry shown.
  EXPECT_EQ(subdragfirst(g, l, g.tlo + 1 + t.len), 70);
  EXPECT_EQ(subdragfirst(g, l, g.tlo + 1 + t.len + 0.5 * (g.track() - t.len)), 35);
  EXPECT_EQ(subdragfirst(g, l, g.thi + 40), 1);
  l.first = 70;
  EXPECT_EQ(subthumb(g, l).top, g.tlo + t.len);
  EXPECT_EQ(subpartat(g, l, W - 9, g.thi - 1), subpart::pageup);
  EXPECT_EQ(subclamp(g, -50), g.tlo + 1);
  EXPECT_EQ(subclamp(g, 5000), g.thi - 3);
}

}  // namespace subhisttest
