// IGES entities for the evaluator tests: records read from their text
// through the reader's records into one file, the references set as the
// post-processing leaves them (entity numbers), the tables numbered when
// the file is committed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/iges/igescrvprep.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igestokens.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace hxtest {

struct Igesrecs : Igessession {
  std::vector<std::string> lines;
  std::size_t next = 0;
  hx::Igeslex lex;
  hx::Igescomposites composites;
  void SetUp() override {
    Igessession::SetUp();
    hx::igesfilebegin("c.igs");
    lex.nextline = [this](std::string& l) {
      if (next >= lines.size()) return hx::igeslineend;
      l = lines[next++];
      return hx::hxint{0};
    };
  }
  // The entity of a directory type and form read from its record text: the
  // given lines, or one text cut after commas into lines of 64 columns.
  hx::hxint read(hx::hxint type, hx::hxint form, std::vector<std::string> text) {
    if (text.size() == 1 && text[0].size() > 64) text = cut(text[0]);
    const hx::hxint e = hx::igesdirnew();
    hx::igesdirset(e, hx::igesdw::type, type);
    hx::igesdirset(e, hx::igesdw::form, form);
    hx::igesdirset(e, hx::igesdw::plines, static_cast<hx::hxint>(text.size()));
    hx::igesdirset(e, hx::igesdw::seq, 2 * e - 1);
    hx::igeskeyassign(e);
    lines.clear();
    for (const std::string& t : text) lines.push_back(igespline(t));
    next = 0;
    lex.toks.clear();
    lex.cursor = 0;
    bool skipped = false;
    int end = 0;
    hx::Igesrecstat st = hx::Igesrecstat::failed;
    (void)capturefd(1, [&] { st = hx::igesparrec(lex, e, e, composites, skipped); }, end);
    EXPECT_EQ(st, hx::Igesrecstat::ok);
    EXPECT_FALSE(skipped);
    return e;
  }
  static std::vector<std::string> cut(const std::string& all) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < all.size()) {
      std::size_t end = std::min(all.size(), at + 64);
      if (end < all.size()) end = all.rfind(',', end - 1) + 1;
      out.push_back(all.substr(at, end - at));
      at = end;
    }
    return out;
  }
  // A composite of the entities given: member entity numbers and their
  // parameter lengths.
  hx::hxint composite(const std::vector<hx::hxint>& members) {
    std::string text = "102," + std::to_string(members.size());
    for (const hx::hxint m : members) text += "," + std::to_string(2 * m - 1);
    const hx::hxint e = read(102, 0, {text + ";"});
    const hx::hxint off = hx::igesrecof(e), n = static_cast<hx::hxint>(members.size());
    for (hx::hxint j = 0; j < n; ++j) {
      const hx::hxint m = members[static_cast<std::size_t>(j)];
      hx::igesparsetint(off, 15 + j, m);
      double len = 0.0;
      hx::igesmemberlen(hx::igesrecof(m), hx::igesdirget(m, hx::igesdw::type), len);
      hx::igesparsetreal(off, 16 + 2 * (n / 2) + j, len);
    }
    return e;
  }
  // Word k of entity e's record.
  static void seti(hx::hxint e, hx::hxint k, hx::hxint v) { hx::igesparsetint(hx::igesrecof(e), k, v); }
  static void setr(hx::hxint e, hx::hxint k, double v) { hx::igesparsetreal(hx::igesrecof(e), k, v); }
  static hx::hxint kindof(hx::hxint e) { return hx::igesparint(hx::igesrecof(e), hx::igespw::kindnum); }
  static void commit() {
    hx::hxint first[hx::igeskinds], last[hx::igeskinds], related[hx::igeskinds];
    hx::igesfilecommit(first, last, related);
  }
};

}  // namespace hxtest
