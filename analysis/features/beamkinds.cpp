// The ABAQUS, ANSYS and MARC kinds of "bsd" beam sections: the ABAQUS shape
// loops of "cstype", the ANSYS element loops "ban4" to "ban44" and the MARC
// element loops "marc13" to "marc98". See beamsects.h.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/features/beamsects.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx::bsd {

namespace {

// ---- ABAQUS shapes ----

struct Shape {
  // A shape has no number of its own: its place in the table below, plus 7, is the cross section
  // type.
  std::string_view name, prompt;
  std::span<const Option> options;
};

// The keywords abcs1, abcs2 and so on are reused by the shapes with different meanings, so the
// word number, not the keyword, tells what a value is. abcs1 goes with 73 here and with 74 for the
// box.
constexpr Option pipe[] = {{"abcs1", " radius:", 73},
                           {"abcs2", " wall thickness:", 65},
                           {"nabip1", " number of integration points:", 70, 0, Store::integer}};
// Width 74 and height 75 are also the numbers of the rectangle, the trapezoid, the L-section and
// "ban4". The four walls take 65 and then 76 to 78, so the first shares the pipe's wall thickness
// word.
constexpr Option box[] = {{"abcs1", " width of beam (y):", 74},
                          {"abcs2", " height of beam (z):", 75},
                          {"abcs3", " first wall thickness:", 65},
                          {"abcs4", " second wall thickness:", 76},
                          {"abcs5", " third wall thickness:", 77},
                          {"abcs6", " fourth wall thickness:", 78},
                          {"nabip1", " number of integration points in height:", 70, 0, Store::integer},
                          {"nabip2", " number of integration points in width:", 71, 0, Store::integer}};
constexpr Option circle[] = {{"abcs1", " radius:", 73},
                             {"nabip1", " number of radial integration points:", 70, 0, Store::integer},
                             {"nabip2", " num. Circumferential Integration points:", 71, 0, Store::integer}};
// abcs1 is the depth below the axis, 79, which the trapezoid takes as abcs4. The lower and upper
// flanges have separate widths (80, 81) and thicknesses (82, 83).
constexpr Option ibeam[] = {{"abcs1", " depth below axis:", 79},
                            {"abcs2", " height:", 75},
                            {"abcs3", " lower flange width:", 80},
                            {"abcs4", " upper flange width:", 81},
                            {"abcs5", " lower flange thickness:", 82},
                            {"abcs6", " upper flange thickness:", 83},
                            {"abcs7", " web thickness:", 84},
                            {"nabip1", " lower flange integration:", 70, 0, Store::integer},
                            {"nabip2", " upper flange integration:", 71, 0, Store::integer},
                            {"nabip3", " num. web integration Points:", 72, 0, Store::integer}};
// Height comes before width in the integration points but after it in the dimensions, so nabip1
// belongs to abcs2.
constexpr Option rectangle[] = {{"abcs1", " width of the beam (y):", 74},
                                {"abcs2", " Height Of The Beam (z):", 75},
                                {"nabip1", " num. height integration points:", 70, 0, Store::integer},
                                {"nabip2", " num. width integration points:", 71, 0, Store::integer}};
constexpr Option hexagon[] = {{"abcs1", " circumscribing radius:", 85},
                              {"abcs2", " wall thickness:", 65},
                              {"nabip1", " num. wall integration points:", 70, 0, Store::integer}};
// The outside radius has its own number, 68, and its own way of storing, unlike the radius of the
// pipe and the circle at 73.
constexpr Option elbow[] = {{"abcs1", " outside radius:", 68, 0, Store::twice},
                            {"abcs2", " wall thickness:", 65},
                            {"abcs3", " elbow torus radius:", 86},
                            {"nabip1", " num. wall integration points:", 70, 0, Store::integer},
                            {"nabip2", " num. Around Integration points:", 71, 0, Store::integer},
                            {"nabip3", " ovalization mode:", 73, 0, Store::integer}};
// The top width has a word of its own, 87, while the bottom width shares 74 with the plain width
// of the other shapes.
constexpr Option trapezoid[] = {{"abcs1", " bottom width:", 74},
                                {"abcs2", " height:", 75},
                                {"abcs3", " top width:", 87},
                                {"abcs4", " depth below axis:", 79},
                                {"nabip1", " Height Integration:", 70, 0, Store::integer},
                                {"nabip2", " num. width integration points:", 71, 0, Store::integer}};
// The base flange uses the I-beam's lower flange word, 82, and the vertical flange its web word,
// 84.
constexpr Option lsection[] = {{"abcs1", " width:", 74},
                               {"abcs2", " height:", 75},
                               {"abcs3", " base flange thickness:", 82},
                               {"abcs4", " verticle flange thickness:", 84},
                               {"nabip1", " num. height integration points:", 70, 0, Store::integer},
                               {"nabip2", " num. width integration points:", 71, 0, Store::integer}};

// Shapes 7 to 16; 16, the arbitrary section, has lists only.
const Shape shapes[] = {
    {"pipe", " pipe section option:", pipe},                {"box", " box section option:", box},
    {"circle", " circle section option:", circle},          {"I-beam", " I-Beam section option:", ibeam},
    {"rectangle", " Rectangle section option:", rectangle}, {"hexagon", " Hexagon section option:", hexagon},
    {"elbow", " Elbow section option:", elbow},             {"trapezoid", " Trapezoid section option:", trapezoid},
    {"L-section", " L-section option:", lsection},          {"arbitrary", " arbitrary section option:", {}},
};

// One keyword asks for two values, which go to words 97 and 98. abaqusshape offers it for all its
// shapes, the arbitrary one included.
constexpr Multi shear[] = {{"trss",
                            {" 1st Transverse Shear Stiffness:", " 2st Transverse Shear Stiffness:"},
                            2,
                            {97, 98},
                            {0, 0}}};

// The columns start at 0, 25 and 50, so coordinates and thicknesses have 25 places each before the
// next column begins.
constexpr Column points[] = {{" next local y-coordinate:", 0}, {" next local z-coordinate:", 25}};
constexpr Column thickness[] = {{" next thickness:", 50}};

// ---- ANSYS kinds ----

constexpr Option ban4[] = {{"area", " cross sectional area:", 32, 33},
                           {"ixx", " Torsional Moment of inertia:", 28, 29},
                           {"iyy", " y-Moment of inertia:", 24, 25},
                           {"izz", " z-Moment of inertia:", 26, 27},
                           {"height", " height of the beam (z):", 75},
                           {"width", " width of the beam (y):", 74},
                           {"theta", " orientation angle:", 88},
                           {"instr", " initial strain:", 34},
                           {"sheary", " y-shear deflection:", 35},
                           {"shearz", " z-shear deflection:", 36}};
// Shared by "ban8" and "ban10", which differ in code and prompt only; a row added here appears in
// both.
constexpr Option spar[] = {{"area", " cross sectional area:", 32, 33}, {"instr", " initial strain:", 34}};
constexpr Option ban33[] = {{"area", " cross sectional area:", 32, 33}};
// The two offsets name the same words, 30 and 31, in opposite order: the first number is the
// value's own end, the second the other end.
constexpr Option ban24[] = {{"rxoff1", " first longitudinal offset:", 30, 31, Store::pair},
                            {"rxoff2", " last longitudinal offset:", 31, 30, Store::pair},
                            {"sheary", " y-shear deflection:", 35},
                            {"shearz", " z-shear deflection:", 36}};
// Plain keywords name both ends of the beam, first end first. The forms ending in 1 and 2 name the
// same two words with their own end first, as with 32, 33 for "area1" and 33, 32 for "area2". The
// offset vectors stand apart, in words 13 to 18.
constexpr Option ban44[] = {{"area", " cross sectional area:", 32, 33},
                            {"area1", " first cross sectional area:", 32, 33, Store::pair},
                            {"area2", " last cross sectional area:", 33, 32, Store::pair},
                            {"ixx", " Torsional Moment of inertia:", 28, 29},
                            {"ixx1", " First Torsional Moment of inertia:", 28, 29, Store::pair},
                            {"ixx2", " Last Torsional Moment of inertia:", 29, 28, Store::pair},
                            {"iyy", " y-Moment of inertia:", 24, 25},
                            {"iyy1", " first y-Moment of inertia:", 24, 25, Store::pair},
                            {"iyy2", " last y-Moment of inertia:", 25, 24, Store::pair},
                            {"izz", " z-Moment of inertia:", 26, 27},
                            {"izz1", " first z-Moment of inertia:", 26, 27, Store::pair},
                            {"izz2", " last z-Moment of inertia:", 27, 26, Store::pair},
                            {"yb", " width (y) before center:", 89, 90},
                            {"yb1", " first width (y) before center:", 89, 90, Store::pair},
                            {"yb2", " last width (y) before center:", 90, 89, Store::pair},
                            {"ya", " width (y) after center:", 91, 92},
                            {"ya1", " first width (y) after center:", 91, 92, Store::pair},
                            {"ya2", " last width (y) after center:", 92, 91, Store::pair},
                            {"zb", " hieght (z) before center:", 93, 94},
                            {"zb1", " first hieght (z) before center:", 93, 94, Store::pair},
                            {"zb2", " last hieght (z) before center:", 94, 93, Store::pair},
                            {"za", " hieght (z) after center:", 95, 96},
                            {"za1", " first hieght (z) after center:", 95, 96, Store::pair},
                            {"za2", " last hieght (z) after center:", 96, 95, Store::pair},
                            {"xoff1", " x-component of first offset vector:", 13},
                            {"yoff1", " y-component of first offset vector:", 14},
                            {"zoff1", " z-component of first offset vector:", 15},
                            {"xoff2", " x-component of last offset vector:", 16},
                            {"yoff2", " y-component of last offset vector:", 17},
                            {"zoff2", " z-component of last offset vector:", 18},
                            {"sheary", " y-shear deflection:", 35},
                            {"shearz", " z-shear deflection:", 36}};

// The code is what word 57 of the section keeps; kindwords turns it back into the word.
struct Kind {
  std::string_view word;
  int code;
  std::string_view prompt;
  std::span<const Option> options;
};
// The codes must stay clear of the others that kindwords knows: 1 for the ABAQUS shapes, 3 to 10
// for MARC and 24 to 30 for "lsd". ansyskind also tests code 21 by number, so renumbering "ban24"
// means changing both places.
const Kind ansys[] = {
    {"ban4", 18, " elastic element options:", ban4},
    {"ban8", 19, " spar element options:", spar},
    {"ban10", 20, " tension/compression spar element options:", spar},
    {"ban24", 21, " thin walled plastic element options:", ban24},
    {"ban33", 22, " thermal bar element options:", ban33},
    {"ban44", 23, " tapered unsymmetrical element options:", ban44},
};
// One prompt with two columns, 50 and 75, which are the first and last thickness columns of the
// MARC varying list.
constexpr Column sectionthickness[] = {{" next section thickness:", 50, 75}};

// ---- MARC kinds ----

constexpr Option elastic[] = {{"area", " cross sectional area:", 32, 33},
                              {"iyy", " y-Moment of inertia:", 24, 25},
                              {"izz", " z-Moment of inertia:", 26, 27},
                              {"ixx", " Torsional Moment of inertia:", 28, 29},
                              {"etsay", " effective transverse y-shear area:", 37},
                              {"etsaz", " effective transverse z-shear area:", 38}};
// The first two rows repeat those of the plain walls; "bend" shares number 86 with the elbow's
// torus radius.
constexpr Option curvedpipe[] = {{"thick", " wall thickness:", 65},
                                 {"radius", " radius:", 73},
                                 {"bend", " bending radius:", 86}};
constexpr Option walls[] = {{"thick", " wall thickness:", 65}, {"radius", " radius:", 73}};

struct Marc {
  std::string_view word;
  int code;
  // The two flags together choose the option tables in marckind, so a new element needs a row here
  // and no new branch as long as one of the four combinations fits.
  bool elastic;    // else thin-walled
  bool ownwalls;   // "thick", "radius" (and for the curved pipe "bend")
};
// "marc31" is the one elastic element with walls of its own and so the one that takes "bend";
// "marc14", "marc25" and "marc76" are thin-walled and take "thick" and "radius".
constexpr Marc marcs[] = {{"marc13", 3, false, false}, {"marc14", 4, false, true}, {"marc25", 5, false, true},
                          {"marc31", 6, true, true},   {"marc52", 7, true, false}, {"marc76", 8, false, true},
                          {"marc79", 9, false, false}, {"marc98", 10, true, false}};

constexpr Column thinpoints[] = {{" next y-coordinate:", 0}, {" next z-coordinate:", 25}};
// A constant thickness names the columns for both ends, 50 and 75. The varying form below asks for
// the same two columns separately, so "cssth" and "vcssth" describe the same data.
constexpr Column thinthickness[] = {{" thickness:", 50, 75}};
constexpr Column thinvarying[] = {{" first thickness:", 50}, {" last thickness:", 75}};
constexpr Column thinlength[] = {{" section length:", 100}};
// Four columns in steps of 25 from 175 to 250; the divisions follow at 275. A new column has to
// avoid these starts.
constexpr Column thinslopes[] = {{" first y-differential:", 175},
                                 {" first z-differential:", 200},
                                 {" last y-differential:", 225},
                                 {" last z-differential:", 250}};
constexpr Column thindivisions[] = {{" number of divisions:", 275}};

// The list keyword w of a table read: no when w names none.
struct Listword {
  std::string_view word;
  std::span<const Column> row;
  // Handed on to readlist; set in the tables below for the coordinate lists and clear for the
  // others.
  bool curve;
};
// "no" means that the word isn't a list keyword and lets the caller try something else or report
// it; "end" means that the list was found but reading it failed.
Took lists(Work& work, const char* w, std::span<const Listword> table) {
  for (const Listword& l : table)
    if (wordis(w, l.word)) return readlist(work, l.row, l.curve) ? Took::yes : Took::end;
  return Took::no;
}

const Listword arbitrarylists[] = {{"cscrv", points, true}, {"cssth", thickness, false}};
const Listword ban24lists[] = {{"cscrv", points, true}, {"cssth", sectionthickness, false}};
// All six lists are open to every thin-walled MARC element, whereas "ban24" has just the points
// and the thickness.
const Listword thinlists[] = {{"cscrv", thinpoints, true},    {"cssth", thinthickness, false},
                              {"vcssth", thinvarying, false}, {"csslen", thinlength, false},
                              {"cssslp", thinslopes, false},  {"csdiv", thindivisions, false}};

}  // namespace

bool abaqusshape(const Section& s, Work& work) {
  hxint t = 0;
  if (!readintval(" cross section type:", t)) return false;
  // This range check also guards the index t - 7 into the table below.
  if (t < 7 || t > 16) {
    std::string names;
    // Builds the list from the table itself, so the message follows a change of names: "7 pipe, 8
    // box, ... and 16 arbitrary".
    for (std::size_t k = 0; k < std::size(shapes); ++k)
      names += std::string(k == 0 ? "" : k + 1 == std::size(shapes) ? " and " : ", ") + std::to_string(k + 7) + " " +
               std::string(shapes[k].name);
    inputerrtext(" error - illegal cross section option " + fmti(t, 6) + ": the shapes of cstype are " + names);
    return false;
  }
  // Type 8 takes entry 1, the box; type 16 takes the last entry, whose option span is empty.
  const Shape& shape = shapes[t - 7];
  const bool arbitrary = t == 16;
  const bool goes = kindloop(shape.prompt, [&](const char* w) {
    if (wordis(w, "abtemp")) {
      const int a = answer(" Temperature Mode (V or G):", {"v", "g"});
      // A negative answer ends the loop before word 99 is written.
      if (a < 0) return Took::end;
      s.set(99, static_cast<double>(a));
      return Took::yes;
    }
    // The tables are tried in turn, and only after a "no". Without these tests a later table could
    // overwrite a "yes" or an "end" with its own "no".
    Took k = multi(s, w, shear);
    if (k == Took::no) k = option(s, w, shape.options);
    // The lists are offered to type 16 alone; for the other shapes "cscrv" and "cssth" stay
    // unknown words.
    if (k == Took::no && arbitrary) k = lists(work, w, arbitrarylists);
    return k;
  });
  if (!goes) return false;
  // The shape number and the kind are stored after the loop has succeeded, so a loop that fails
  // leaves these two words alone, though options already read stay set. Word 57 is 1 for all ten
  // shapes, and word 100 tells them apart.
  s.set(100, static_cast<double>(t));
  s.set(57, 1.0);
  return true;
}

// Lets a caller test the word first: ansyskind returns false both for an unknown word and for a
// loop that failed.
bool isansys(const char* w) {
  for (const Kind& k : ansys)
    if (wordis(w, k.word)) return true;
  return false;
}

bool ansyskind(const Section& s, Work& work, const char* w) {
  for (const Kind& k : ansys) {
    if (!wordis(w, k.word)) continue;
    // Unlike in abaqusshape, the kind is stored before the options are read, so it stays set even
    // when the loop fails.
    s.set(57, static_cast<double>(k.code));
    const bool thinwalled = k.code == 21;
    return kindloop(k.prompt, [&](const char* o) {
      Took t = option(s, o, k.options);
      // The point and thickness lists are tried after the plain options, and for "ban24" alone.
      if (t == Took::no && thinwalled) t = lists(work, o, ban24lists);
      return t;
    });
  }
  return false;
}

// The reverse of storing the kind: code is the value of word 57, and shape matters for code 1
// only, where it is the value of word 100. Code 1 with shape 8 gives "cstype 8".
std::string kindwords(hxint code, hxint shape) {
  if (code <= 0) return "no kind";
  if (code == 1) return "cstype " + std::to_string(shape);
  // The "lsd" numbers start at 1 with code 24, so code 25 gives "lsd 2".
  if (code >= 24 && code <= 30) return "lsd " + std::to_string(code - 23);
  for (const Kind& k : ansys)
    if (k.code == code) return std::string(k.word);
  for (const Marc& m : marcs)
    if (m.code == code) return std::string(m.word);
  // Codes outside the ranges and tables above are left to nastranword; if it knows no word either,
  // the bare number is shown, so the result is never empty.
  if (const std::string_view w = nastranword(code); !w.empty()) return std::string(w);
  return "kind " + std::to_string(code);
}

// The words come in table order. The views point at string literals, so they outlive the vector.
std::vector<std::string_view> ansyswords() {
  std::vector<std::string_view> v;
  for (const Kind& k : ansys) v.push_back(k.word);
  return v;
}

std::vector<std::string_view> marcwords() {
  std::vector<std::string_view> v;
  for (const Marc& m : marcs) v.push_back(m.word);
  return v;
}

// As with isansys, this tells an unknown word from a failed loop, which marckind reports in the
// same way.
bool ismarc(const char* w) {
  for (const Marc& m : marcs)
    if (wordis(w, m.word)) return true;
  return false;
}

bool marckind(const Section& s, Work& work, const char* w) {
  for (const Marc& m : marcs) {
    if (!wordis(w, m.word)) continue;
    // Stored before the options, as for the ANSYS kinds, so a failed loop leaves the new kind in
    // place.
    s.set(57, static_cast<double>(m.code));
    if (m.elastic)
      return kindloop(" elastic beam option:", [&](const char* o) {
        Took t = option(s, o, elastic);
        // Reached for "marc31" alone: its three pipe values add to the elastic options and don't
        // replace them.
        if (t == Took::no && m.ownwalls) t = option(s, o, curvedpipe);
        return t;
      });
    return kindloop(" thin-walled beam option:", [&](const char* o) {
      // The lists come first here and the plain options second, the reverse of "ban24". The two
      // sets have no keyword in common, so the order doesn't change which one takes a word.
      Took t = lists(work, o, thinlists);
      if (t == Took::no && m.ownwalls) t = option(s, o, walls);
      return t;
    });
  }
  return false;
}

}  // namespace hx::bsd
