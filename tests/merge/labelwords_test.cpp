// The label options: the entries they make in the display list (kind codes
// and operand words), the token scale factor of a first "size", the part
// range of "tol", and the refusals that leave the list as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/units.h"
#include "graphics/wireframe/drawset.h"
#include "merge/pictures/conddisp.h"
#include "merge/pictures/labelwords.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// The options, one a line, read from a command file; the error flag of each.
std::vector<hxint> options(Session& s, const std::string& text) {
  std::vector<hxint> errors;
  if (unitisopen(12)) (void)unitclose(12);
  s.input("in.hx", text);
  s.run("", [&] {
    char w[8];
    while (readword(" option type:", w) == Status::ok && !wordis(w, "end")) {
      hxint e = 0;
      (void)labelopt(w, e);
      errors.push_back(e);
    }
  });
  return errors;
}

hxint packed(const char* name) {
  char w[8];
  std::memset(w, ' ', 8);
  std::memcpy(w, name, std::strlen(name));
  hxint p = 0;
  packtext(w, 8, &p, 1);
  return p;
}

TEST(Labelwords, EntriesAndTheirOperandWords) {
  Session s;
  displistclear();
  parmset(parm::nparts, 2);
  options(s, "size 2\nnodes\n3d\nnodeset top\nonset top 1 5\ntol 0 2\nijk2\nend\n");
  EXPECT_EQ(drawset.kinds, (std::vector<hxint>{-1, 23, 26, 60, 68, 33, 29}));
  double size = 0.0;
  std::memcpy(&size, &drawset.words[0], sizeof size);
  EXPECT_EQ(size, 2.0);
  EXPECT_EQ(drawset.tokenscale, 2.0);
  const std::vector<std::int64_t> rest(drawset.words.begin() + 1, drawset.words.end());
  EXPECT_EQ(rest, (std::vector<std::int64_t>{packed("top"), 0, packed("top"), 0, 1, 5, 0, 2}));
  EXPECT_EQ(drawset.idxlabels[0], 1);
  EXPECT_EQ(drawset.idxlabels[2], 1);
  // A later "size" is an entry only.
  options(s, "size 3\nend\n");
  EXPECT_EQ(drawset.tokenscale, 2.0);
  options(s, "off\nend\n");
  EXPECT_TRUE(drawset.kinds.empty());
  EXPECT_TRUE(drawset.words.empty());
  displistclear();
  settokenscale(1.0);
}

TEST(Labelwords, RefusalsLeaveTheList) {
  Session s;
  displistclear();
  parmset(parm::nparts, 2);
  options(s, "tol 0 3\ntol -1\nend\n");
  EXPECT_NE(s.out.find(" warning - part number too large - no action taken"), std::string::npos);
  EXPECT_NE(s.out.find(" warning - illegal part number - no action taken"), std::string::npos);
  EXPECT_TRUE(drawset.kinds.empty());
  // No mesh, no cracks: the warning, and the entry stays.
  options(s, "cracks 30\nend\n");
  EXPECT_NE(s.out.find(" warning - no cracks found in the mesh"), std::string::npos);
  EXPECT_EQ(drawset.kinds, std::vector<hxint>{88});
  displistclear();
}

// "mlabs": every option up to ";", a condition option taken by the
// condition display, a first "size" setting the token scale at once, and
// an option that is no label option ending the list.
TEST(Labelwords, MlabsListsEveryOptionUpToTheSemicolon) {
  struct Case {
    const char* input;
    std::vector<hxint> kinds;
    std::vector<std::int64_t> words;
    double scale;
  };
  double two = 2.0;
  std::int64_t twoword = 0;
  std::memcpy(&twoword, &two, sizeof two);
  const Case cases[] = {
      {"nodes 3d ;\n", {23, 26}, {}, 1.0},
      {"size 2 nodes ;\n", {-1, 23}, {twoword}, 2.0},
      {"nodes dz 1d ;\n", {23, 1, 24}, {3}, 1.0},
      {"nodeset top onset top 1 5 ;\n", {60, 68}, {packed("top"), 0, packed("top"), 0, 1, 5}, 1.0},
      {"nodes zz 3d ;\n", {23}, {}, 1.0},
  };
  for (const Case& c : cases) {
    Session s;
    condshowreset();
    displistclear();
    settokenscale(1.0);
    s.run(c.input, [] {
      char w[8] = {'m', 'l', 'a', 'b', 's', ' ', ' ', ' '};
      mlabscmd(Wordview(w));
    });
    EXPECT_EQ(drawset.kinds, c.kinds) << c.input;
    EXPECT_EQ(drawset.words, c.words) << c.input;
    EXPECT_EQ(drawset.tokenscale, c.scale) << c.input;
  }
  displistclear();
  settokenscale(1.0);
}

}  // namespace
