// The ANSYS pipe real constants: see anspipe.h.
#include "output/ansys/anspipe.h"

#include <string>
#include <vector>

#include "core/textfmt.h"
#include "output/ansys/ansdeck.h"
#include "output/cardtext.h"

namespace hx {

namespace {

struct Pipecard {
  bool rmodif;
  hxint at;  // the place of the first value in the set (RMODIF)
  // The words count from 1, as in the pipe record. A card holds at most five, because ansrmod
  // collects its values in an array of five.
  std::vector<int> words;
};

}  // namespace

void ansrealcard(std::string_view name, const hxint* ints, int nints, const double* values, int nvalues) {
  bool any = false;
  for (int k = 0; k < nvalues; ++k) any |= !ansunset(values[k]);
  if (!any) return;
  std::string line(name);
  line += ',';
  for (int k = 0; k < nints; ++k) line += std::to_string(ints[k]) + ",";
  for (int k = 0; k < nvalues; ++k) {
    if (!ansunset(values[k])) {
      std::string f = ansreal(values[k], 12, 5);
      if (!f.empty() && f.front() == ' ') f.erase(0, 1);
      line += f;
    }
    line += ',';
  }
  // Each value, set or not, has left a comma behind it, and the last one is removed here. At least
  // one value exists at this point, so the line does end in a comma. Set 5 with a set, an unset
  // and a set value gives "R,5,", the first value, two commas and the last value.
  line.pop_back();
  deckput("    " + line);
}

void ansrmod(hxint set, const double record[32], hxint type) {
  // The R card fills places 1 to 5 of the set and the RMODIF cards go on at 6, 11 and so on, so
  // the word lists must keep their order and length.
  static const std::vector<Pipecard> straight = {
      {false, 0, {1, 4, 10, 7, 11}}, {true, 6, {16, 19, 22, 25, 26}}, {true, 11, {27, 28}}};
  static const std::vector<Pipecard> tee = {{false, 0, {1, 4, 30, 10, 7}},  {true, 6, {11, 2, 5, 31, 8}},
                                            {true, 11, {12, 13, 3, 6, 32}}, {true, 16, {9, 14, 15, 16, 19}},
                                            {true, 21, {22, 17, 20, 23, 18}}, {true, 26, {21, 24, 25}}};
  static const std::vector<Pipecard> curved = {{false, 0, {1, 4, 29, 11, 10}}, {true, 6, {7, 16, 19, 22, 25}}};
  const std::vector<Pipecard>* cards = type == 16 ? &straight : type == 17 ? &tee : type == 18 ? &curved : nullptr;
  if (cards == nullptr) return;
  for (const Pipecard& c : *cards) {
    double v[5];
    int n = 0;
    for (const int w : c.words) v[n++] = record[w - 1];
    const hxint ints[2] = {set, c.at};
    ansrealcard(c.rmodif ? "RMODIF" : "R", ints, c.rmodif ? 2 : 1, v, n);
  }
}

}  // namespace hx
