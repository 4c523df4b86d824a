// The reference's material entries against the readers: every model of
// LS-DYNA, DYNA3D, NIKE3D and LS-NIKE3D and every equation of state has its
// paragraph in the entry of its command (data/commands/codes.txt, from which
// docs/commands.md is made), and the paragraph names every word its reader
// takes, so that a model or a word added to a reader without its line in
// the reference fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/dyna3d/lsnkmat.h"
#include "analysis/materials/lsdyeos.h"
#include "analysis/materials/lsdyreader.h"
#include "analysis/nike/nikemat.h"

namespace materialhelp_test {

using hx::hxint;
using hx::Lsdymodel;
using hx::Lsdyopt;

// The paragraphs ("more" with its continuation lines) of the catalogue
// entry whose first word is word.
std::vector<std::string> paragraphs(const std::string& word) {
  const char* src = std::getenv("HX_SOURCE_DIR");
  EXPECT_NE(src, nullptr) << "HX_SOURCE_DIR names the source tree";
  if (src == nullptr) return {};
  std::ifstream f(std::string(src) + "/data/commands/codes.txt");
  EXPECT_TRUE(f.good());
  std::vector<std::string> out;
  std::string line;
  bool in = false;
  while (std::getline(f, line)) {
    if (!line.empty() && line[0] != ' ' && line[0] != '#') {
      std::istringstream s(line);
      std::string first;
      s >> first;
      in = first == word;
      continue;
    }
    if (!in) continue;
    if (line.rfind("  more ", 0) == 0) out.push_back(line.substr(7));
    else if (line.rfind("     ", 0) == 0 && !out.empty()) out.back() += " " + line.substr(5);
    else if (line.rfind("  ", 0) == 0) out.emplace_back();  // another attribute: no paragraph goes on
  }
  return out;
}

// The paragraph of each number: "Model 3, ..." (label Model) and so on.
std::map<hxint, std::string> numbered(const std::string& word, const std::string& label) {
  std::map<hxint, std::string> out;
  const std::string head = label + " ";
  for (const std::string& p : paragraphs(word)) {
    if (p.rfind(head, 0) != 0) continue;
    std::size_t end = head.size();
    while (end < p.size() && p[end] >= '0' && p[end] <= '9') ++end;
    if (end > head.size() && p.compare(end, 2, ", ") == 0) out[std::stoll(p.substr(head.size(), end - head.size()))] = p;
  }
  return out;
}

// Whether the paragraph names the word (a keyword, or its synonyms as they
// are written, "a1/ax") as a whole, not as a part of another.
bool names(const std::string& p, const std::string& key) {
  const std::string before = " (,;", after = " ),;:";
  for (std::size_t at = p.find(key); at != std::string::npos; at = p.find(key, at + 1)) {
    const std::size_t end = at + key.size();
    if ((at == 0 || before.find(p[at - 1]) != std::string::npos) &&
        (end == p.size() || after.find(p[end]) != std::string::npos))
      return true;
  }
  return false;
}

using Lookup = const Lsdymodel* (*)(hxint);

void check(const std::string& command, const std::string& label, Lookup model, hxint last) {
  const std::map<hxint, std::string> text = numbered(command, label);
  hxint models = 0;
  for (hxint t = 0; t <= last; ++t) {
    const Lsdymodel* m = model(t);
    if (m == nullptr) {
      EXPECT_EQ(text.count(t), 0u) << command << ": " << label << " " << t << " has a paragraph and no reader";
      continue;
    }
    ++models;
    const auto p = text.find(t);
    if (p == text.end()) {
      ADD_FAILURE() << command << ": " << label << " " << t << " (" << m->title << ") has no paragraph";
      continue;
    }
    for (const Lsdyopt& o : m->opts)
      EXPECT_TRUE(names(p->second, o.key)) << command << ": " << label << " " << t << " does not name " << o.key;
  }
  EXPECT_GT(models, 0) << command;
}

const Lsdymodel* lsdyeos(hxint t) { return t >= 1 && t <= 13 ? &hx::lsdyeosmodel(t) : nullptr; }

TEST(Materialhelp, EveryModelAndItsWordsHaveTheirLine) {
  check("lsdymats", "Model", hx::lsdymodel, 200);
  check("lsdyeos", "Type", lsdyeos, 200);
  check("dynamats", "Type", hx::dynamodel, 200);
  check("dynaeos", "Form", hx::dynaeosmodel, 200);
  check("nikemats", "Type", hx::nikemodel, 200);
  check("lsnkmats", "Type", hx::lsnikemodel, 200);
}

// The check finds what it looks for: a word in its place and one that is not.
TEST(Materialhelp, TheWordCheckTellsAWordFromAPartOfOne) {
  EXPECT_TRUE(names("Model 3, X: e, src, beta (0 to 1), fs", "beta"));
  EXPECT_TRUE(names("Model 2, X: a1/ax, d1", "a1/ax"));
  EXPECT_FALSE(names("Model 3, X: e, src, beta (0 to 1), fs", "sr"));
  EXPECT_FALSE(names("Model 3, X: etan", "e"));
}

}  // namespace materialhelp_test
