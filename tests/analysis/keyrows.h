// The tests' own statement of a material reader's keyword rows (word,
// prompt, form, in the order they are compared) and the check of one of the
// reader engine's tables against it, shared by the families whose tables
// the record formats give row by row.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/materials/lsdyreader.h"

namespace keyrows {

using hx::hxint;

// The forms of the rows, as the format's tables give them; a hook row is
// read by code of its own and only its key and kind are compared.
enum class F { real, list, pairs, bounded, header, headerint, copies, integer, flag, choice, hook, negated, percent, curve };
struct Row {
  const char* key;  // synonyms separated by "/"
  const char* prompt;
  hxint w;  // record word, or header word for header and headerint
  F form = F::real;
  double v = 0.0;                // header, flag: the value stored; list: its most values
  std::vector<hxint> also = {};  // copies: the other words
  const char* msg = nullptr;     // choice, percent, curve: the message of a failed check
  bool ends = false;             // a failed check ends the reader
  std::vector<std::pair<std::string, double>> codes = {};  // choice: the words and their codes
};
struct Type {
  hxint type;
  const char* name;
  std::vector<Row> rows;
};

inline hx::Lsdykind kindof(F f) {
  using K = hx::Lsdykind;
  switch (f) {
    case F::real: return K::real;
    case F::list: return K::list;
    case F::pairs: return K::pairs;
    case F::bounded: return K::bounded;
    case F::header: return K::header;
    case F::headerint: return K::headerint;
    case F::copies: return K::copies;
    case F::integer: return K::integer;
    case F::flag: return K::flag;
    case F::choice: return K::choice;
    case F::hook: return K::hook;
    case F::negated: return K::negated;
    case F::percent: return K::percent;
    case F::curve: return K::curve;
  }
  return K::real;
}

// The engine's rows against the format's, row by row.
inline void expectrows(const std::vector<Row>& want, std::span<const hx::Lsdyopt> got, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const Row& r = want[k];
    const hx::Lsdyopt& o = got[k];
    const std::string at = what + " row " + std::to_string(k) + " " + r.key;
    EXPECT_EQ(std::string(o.key), r.key) << at;
    EXPECT_EQ(o.kind, kindof(r.form)) << at;
    if (r.form == F::hook) continue;
    EXPECT_EQ(o.w, r.w) << at;
    if (r.form != F::header && r.form != F::flag) {
      EXPECT_EQ(std::string(o.prompt), r.prompt) << at;
    }
    if (r.form == F::header || r.form == F::flag || r.form == F::list) {
      EXPECT_EQ(o.a, r.v) << at;
    }
    if (r.form == F::pairs) {
      EXPECT_EQ(o.a, 10.0) << at;
    }
    if (r.msg != nullptr) {
      EXPECT_STREQ(o.msg, r.msg) << at;
    }
    EXPECT_EQ(o.failends, r.ends) << at;
    if (r.form == F::choice) {
      std::vector<std::pair<std::string, double>> codes;
      for (const hx::Lsdychoice& ch : o.choices) codes.emplace_back(ch.word, ch.value);
      EXPECT_EQ(codes, r.codes) << at;
    }
    std::vector<hxint> to;
    for (hxint c : o.copyto)
      if (c > 0) to.push_back(c);
    EXPECT_EQ(to, r.also) << at;
  }
}

}  // namespace keyrows
