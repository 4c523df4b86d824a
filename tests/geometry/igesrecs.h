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
#include "tests/geometry/igesents.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace hxtest {

struct Igesrecs : Igessession {
  hx::Igescomposites composites;
  void SetUp() override {
    Igessession::SetUp();
    hx::igesfilebegin("c.igs");
  }
  // The entity of a directory type and form read from its record text: the
  // given lines, or one text cut after commas into lines of 64 columns.
  hx::hxint read(hx::hxint type, hx::hxint form, std::vector<std::string> text) {
    if (text.size() == 1 && text[0].size() > 64) text = igescut(text[0]);
    return igesentlines(type, form, text, composites);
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
