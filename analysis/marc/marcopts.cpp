// The keyword tables of the MARC material types and their sub-options:
// one row a keyword, in the order the words are tried; the word numbers
// are the record format that the MARC deck writer reads back.
#include "analysis/marc/marcmat.h"

namespace hx {

namespace {

using A = Marcact;

// Designated initializers have to follow the member order of Marcrow, and members left out keep
// their defaults, so a plain row has no condition, no follow-up store, no set offset and no clash
// check. The word is a record word counted from 1; word 0 is usable only through inset.
constexpr Marcrow val(const char* k, const char* p, hxint w) { return {.key = k, .act = A::value, .prompt = p, .word = w}; }
// Differs from val in the action alone: the number typed is reduced to its integer but still
// stored as a real, because the record words are reals. It suits counts such as "nterm".
constexpr Marcrow num(const char* k, const char* p, hxint w) { return {.key = k, .act = A::integer, .prompt = p, .word = w}; }
// Asks for no number: the keyword itself stores v. Rows naming the same word are therefore
// alternatives and the last one typed stands, so "vm" followed by "lmc" in "isots" leaves 2.0 in
// word 1.
constexpr Marcrow cho(const char* k, hxint w, double v) { return {.key = k, .act = A::choice, .word = w, .value = v}; }
// The values go to the table area and the record keeps two words: how many there are, and how many
// words of abaqmat come before them. Five damping fractions under "modal" put 5 in word 156 and
// that offset in word 155.
constexpr Marcrow lst(const char* k, const char* item, hxint count, hxint ref) {
  return {.key = k, .act = A::list, .prompt = item, .word = count, .ref = ref};
}
// The count is of pairs, not of reals. Three yield and temperature pairs under "syldtemp" put 3 in
// word 53, add six reals to the table area and leave their offset in word 59.
constexpr Marcrow prs(const char* k, const char* i1, const char* i2, hxint count, hxint ref) {
  return {.key = k, .act = A::pairs, .prompt = i1, .word = count, .ref = ref, .item2 = i2};
}
// The count is again of entries, so two triples give a count of 2 and six reals. The same six
// reals as pairs would give 3, and nothing in the record tells the two apart; whoever reads it
// back has to know the entry size from the layout.
constexpr Marcrow tri(const char* k, const char* i1, const char* i2, const char* i3, hxint count, hxint ref) {
  return {.key = k, .act = A::triples, .prompt = i1, .word = count, .ref = ref, .item2 = i2, .item3 = i3};
}
// The row stores nothing itself, its word staying 0; the entry words of r do the first writing.
// Only the address of r is kept, so r must be a reader of static lifetime that is defined above
// the table naming it.
constexpr Marcrow sub(const char* k, const Marcreader* r) { return {.key = k, .act = A::sub, .sub = r}; }
// Like the other wrappers it takes a row by value and returns the changed copy, so wrappers nest,
// and in either order, as each sets its own fields. The condition looks at the record while
// keywords are being read, so the choice it depends on must be typed first. A w of 0 means no
// condition.
constexpr Marcrow when(Marcrow r, hxint w, double v) {
  r.when = w;
  r.whenvalue = v;
  return r;
}
// Turns the row's word into an offset from the first word of the chosen set, where 0 is that first
// word itself. Offset 7 ("sxy") is word 117 in the first set, 131 in the second and 145 in the
// third. A set keyword has to come before such a row, since the set supplies the base.
constexpr Marcrow inset(Marcrow r) {
  r.inset = true;
  return r;
}
// The test is made from the side of the row being used, looking at the other block's kind word.
// Two blocks that share a word therefore each need a clash row, or the warning would depend on
// which was typed first.
constexpr Marcrow clash(Marcrow r, hxint w, double v) {
  r.clash = w;
  r.clashvalue = v;
  return r;
}
// The store waits for a successful read, so a flag set this way says that the data is really there
// and not just that the keyword was seen.
constexpr Marcrow after(Marcrow r, hxint w, double v) {
  r.after = w;
  r.aftervalue = v;
  return r;
}

// The kind codes that share words: the orientation block (word 165) and
// the shift function (word 98) both use words 103 and 104.
constexpr double orientkind = 71.0, shiftkind = 47.0;

// Damage, failure data, damping and orientation.
constexpr Marcstart damagestart[] = {{25, 60.0}};
// Word 26 holds the model and decides which later rows are keywords. "msan" and "msen" share word
// 32: the first is known only after "pscn" (1.0), the second only after "scn" (2.0), so word 26
// also tells what word 32 means. The four rows for words 35 to 38 need "edm" (4.0) first. The
// other rows are open under every model.
constexpr Marcrow damagerows[] = {
    cho("nonucle", 26, 0.0), cho("pscn", 26, 1.0), cho("scn", 26, 2.0), cho("uvoidn", 26, 3.0),
    cho("edm", 26, 4.0), cho("ueldam", 26, 5.0),
    val("q1", " First Yield Surface Multiplier :", 27), val("q2", " Second Yield Surface Multiplier :", 28),
    val("ivf", " Initial Volume Fraction :", 29), val("fc", " Critical Void Volume Fraction  :", 30),
    val("ff", " Failure Void Volume Fraction :", 31),
    when(val("msan", " Mean Strain for Nucleation :", 32), 26, 1.0),
    when(val("msen", " Mean Stress for Nucleation :", 32), 26, 2.0),
    val("sndr", " Standard Deviation in Nucleation Relation :", 33),
    val("vfvnp", " Volume Fraction of Void Nucleating Particles :", 34),
    when(val("ddr", " Deviatoric Damage Rate :", 35), 26, 4.0),
    when(val("mddf", " Maximum Deviatoric Damage Factor :", 36), 26, 4.0),
    when(val("vdr", " Volumetric Damage Rate :", 37), 26, 4.0),
    when(val("mvdf", " Maximum Volumetric Damage Factor :", 38), 26, 4.0)};
constexpr Marcreader damage{"damage", 0, damagestart, damagerows};

// Word 108 collects the bits of the sets chosen, so it has to start from zero on each entry.
// Entering "faildata" a second time for a material forgets the sets picked before, as the bits
// begin again at 0.0.
constexpr Marcstart failstart[] = {{107, 61.0}, {108, 0.0}};
// Three sets of 14 words each start at words 110, 124 and 138, the last ending at word 151. Their
// bits 1, 2 and 4 add up in word 108, so the first and third set together give 5.0. Within a set,
// offset 0 is the criterion and 1 to 13 are its constants. Stress and strain names such as "x" and
// "ex" share an offset, so the criterion has to tell which was meant. "pf" lies outside the sets
// and is not wrapped in inset.
constexpr Marcrow failrows[] = {
    cho("pf", 109, 1.0),
    {.key = "ffds", .act = A::setpick, .word = 108, .value = 1.0, .ref = 110},
    {.key = "sfds", .act = A::setpick, .word = 108, .value = 2.0, .ref = 124},
    {.key = "tfds", .act = A::setpick, .word = 108, .value = 4.0, .ref = 138},
    inset(cho("ufail", 0, 0.0)), inset(cho("mxstress", 0, 1.0)), inset(cho("mxstrain", 0, 2.0)),
    inset(cho("hoffmn", 0, 3.0)), inset(cho("hill", 0, 4.0)), inset(cho("tsaiwu", 0, 5.0)),
    inset(val("x", " x :", 1)), inset(val("ex", " ex :", 1)), inset(val("xc", " xc :", 2)),
    inset(val("exc", " exc :", 2)), inset(val("y", " y :", 3)), inset(val("ey", " ey :", 3)),
    inset(val("yc", " yc :", 4)), inset(val("eyc", " eyc :", 4)), inset(val("z", " z :", 5)),
    inset(val("ez", " ez :", 5)), inset(val("zc", " zc :", 6)), inset(val("ezc", " ezc :", 6)),
    inset(val("sxy", " sxy :", 7)), inset(val("gxy", " gxy :", 7)), inset(val("syz", " syz :", 8)),
    inset(val("gyz", " gyz :", 8)), inset(val("szx", " szx :", 9)), inset(val("gzx", " gzx :", 9)),
    inset(val("fi", " fi :", 10)), inset(val("fxy", " fxy :", 11)), inset(val("fyz", " fyz :", 12)),
    inset(val("fzx", " fzx :", 13))};
constexpr Marcreader faildata{"faildata", 0, failstart, failrows};

// Word 157 says whether modal fractions were given. It is cleared on entry and raised by the
// "modal" row after its list is read, so a new entry into "damping" without "modal" leaves it at
// 0.0.
constexpr Marcstart dampstart[] = {{154, 70.0}, {157, 0.0}};
// The reference (155) stands before the count (156) here, the reverse of most list rows, so the
// arguments to lst must not be put in rising order.
constexpr Marcrow damprows[] = {
    after(lst("modal", "Fraction of Critical Damping for every Mode:", 156, 155), 157, 1.0),
    val("alpha", " alpha :", 158), val("beta", " beta :", 159), val("gama", " gama :", 160)};
constexpr Marcreader damping{"damping", 0, dampstart, damprows};

constexpr Marcstart orientstart[] = {{165, orientkind}};
// The block is scattered: kind code in word 165, choice in 49, "or" in 50, and the six "uv" values
// in 103 to 106 and then 152 and 153, because "faildata" occupies 107 to 151. The choice codes go
// from 3.0 to 5.0, so a new row must not assume that they follow the row order.
constexpr Marcrow orientrows[] = {
    cho("edge12", 49, 1.0), cho("edge23", 49, 2.0), cho("edge34", 49, 3.0), cho("edge41", 49, 5.0),
    cho("xyplane", 49, 6.0), cho("yzplane", 49, 7.0), cho("zxplane", 49, 8.0), cho("xuplane", 49, 9.0),
    cho("yuplane", 49, 10.0), cho("zuplane", 49, 11.0), cho("uuplane", 49, 12.0), cho("uorient", 49, 13.0),
    cho("3daniso", 49, 14.0), val("or", " or :", 50),
    clash(val("uv1w", " uv1w :", 103), 98, shiftkind), clash(val("uv1r", " uv1r :", 104), 98, shiftkind),
    val("uv1t", " uv1t :", 105), val("uv2w", " uv2w :", 106), val("uv2r", " uv2r :", 152),
    val("uv2t", " uv2t :", 153)};
// No kind word is given although words 103 and 104 are shared: this reader and "shiftfn" overlap
// in two words only, not in a whole block, and the clash rows deal with those.
constexpr Marcreader orient{"orient", 0, orientstart, orientrows};

// Temperature tables (words 51 to 90, word 51 naming the layout).
constexpr Marcstart tempstart[] = {{51, 50.0}};
// The slope and value rows of a property write the same two words, and neither records which of
// them was used. That is told by word 52 alone, through "slopes" or "values", and one setting
// covers every table of the block. Each reference lies 6 words after its count: yield has 53 and
// 59, the hardening ratio 58 and 64.
constexpr Marcrow temprows[] = {
    cho("slopes", 52, 1.0), cho("values", 52, 2.0),
    prs("syldtemp", "slope of yield:", "temperature:", 53, 59),
    prs("vyldtemp", "value of yield:", "temperature:", 53, 59),
    prs("smodtemp", "slope of Young's modulus:", "temperature:", 54, 60),
    prs("vmodtemp", "value of Young's modulus:", "temperature:", 54, 60),
    prs("spoistem", "slope of Poisson's ratio:", "temperature:", 55, 61),
    prs("vpoistem", "value of Poisson's ratio:", "temperature:", 55, 61),
    prs("stctemp", "slope of thermal exp. coeff.:", "temperature:", 56, 62),
    prs("vtctemp", "value of thermal exp. coeff.:", "temperature:", 56, 62),
    prs("sy10temp", "slope of yield10:", "temperature:", 57, 63),
    prs("vy10temp", "value of yield10:", "temperature:", 57, 63),
    prs("swhrtemp", "slope of ratio work hard:", "temperature:", 58, 64),
    prs("vwhtemp", "value of ratio work hard:", "temperature:", 58, 64)};
constexpr Marcreader temp{"temp", 0, tempstart, temprows, 51};

// Same block as "temp" under another kind code, and word 51 is what tells the layouts apart. Word
// 59, for instance, is the yield reference when word 51 holds 50.0 but the conductivity count when
// it holds 51.0.
constexpr Marcstart temptsstart[] = {{51, 51.0}};
// Ten tables instead of six push the references to 10 words after the counts: counts in 53 to 62,
// references in 63 to 72. "lhtemp" and "vlhtemp" are two names for one list of triples, so slopes
// play no part there.
constexpr Marcrow temptsrows[] = {
    cho("slopes", 52, 1.0), cho("values", 52, 2.0),
    prs("syldtemp", "slope of yield:", "temperature:", 53, 63),
    prs("vyldtemp", "value of yield:", "temperature:", 53, 63),
    prs("smodtemp", "slope of Young's modulus:", "temperature:", 54, 64),
    prs("vmodtemp", "value of Young's modulus:", "temperature:", 54, 64),
    prs("spoistem", "slope of Poisson's ratio:", "temperature:", 55, 65),
    prs("vpoistem", "value of Poisson's ratio:", "temperature:", 55, 65),
    prs("stctemp", "slope of thermal exp. coeff.:", "temperature:", 56, 66),
    prs("vtctemp", "value of thermal exp. coeff.:", "temperature:", 56, 66),
    prs("sy10temp", "slope of yield10:", "temperature:", 57, 67),
    prs("vy10temp", "value of yield10:", "temperature:", 57, 67),
    prs("swhrtemp", "slope of ratio work hard:", "temperature:", 58, 68),
    prs("vwhtemp", "value of ratio work hard:", "temperature:", 58, 68),
    prs("scotemp", "slope of conductivity:", "temperature:", 59, 69),
    prs("vcotemp", "value of conductivity:", "temperature:", 59, 69),
    prs("sshtemp", "slope of specific heat:", "temperature:", 60, 70),
    prs("vshtemp", "value of specific heat:", "temperature:", 60, 70),
    tri("lhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 61, 71),
    tri("vlhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 61, 71),
    prs("setemp", "slope of emissivity:", "temperature:", 62, 72),
    prs("vetemp", "value of emissivity:", "temperature:", 62, 72)};
constexpr Marcreader tempts{"tempts", 0, temptsstart, temptsrows, 51};

// Strain rate, work hardening and the creep constants.
constexpr Marcstart strainstart[] = {{91, 40.0}};
// One table only, so the count is word 93 and the reference word 94. Under "workhard", which
// shares the block, word 94 is a count instead; the kind code in word 91 has to be looked at
// first.
constexpr Marcrow strainrows[] = {cho("slopes", 92, 1.0), cho("values", 92, 2.0),
                                  prs("ysl", "slope of yield:", "strain rate:", 93, 94),
                                  prs("yvl", "value of yield:", "strain rate:", 93, 94)};
constexpr Marcreader strainra{"strainra", 0, strainstart, strainrows, 91};

constexpr Marcstart hardstart[] = {{91, 41.0}};
// "wkslp" is a third choice beside slopes and values and is stored in the same word 92, so it
// replaces either of them. The two tables have their counts in 93 and 94 and their references in
// 95 and 96.
constexpr Marcrow hardrows[] = {
    cho("slopes", 92, 1.0), cho("values", 92, 2.0), cho("wkslp", 92, 3.0),
    prs("whsl", "slope of work hardening:", "strain rate:", 93, 95),
    prs("whvl", "value of work hardening:", "strain rate:", 93, 95),
    prs("wh10sl", "slope of work hardening(ornl):", "strain rate:", 94, 96),
    prs("wh10vl", "value of work hardening(ornl):", "strain rate:", 94, 96)};
constexpr Marcreader workhard{"workhard", 0, hardstart, hardrows, 91};

constexpr Marcstart ccstart[] = {{41, 42.0}};
constexpr Marcrow ccrows[] = {val("ccs", " ccs :", 42), val("mtsm", " mtsm :", 43), val("csv", " csv :", 44),
                              val("srf", " srf :", 45)};
// The kind word is 41, the number the thermal, bearing and B-H tables also use. "cc" is reached
// from "isots" alone and those readers from types of other classes, so one material does not meet
// both.
constexpr Marcreader cc{"cc", 0, ccstart, ccrows, 41};

// Visco-elastic blocks (words 91 to 104) and the shift function.
constexpr Marcstart shiftstart[] = {{98, shiftkind}};
// Word 99 opens the later rows: "wlfe" (1.0) makes "c1" and "c2" keywords, "pse" (2.0) makes "psd"
// one, and "us" (-1.0) opens neither. "c2" uses word 103 and the "psd" reference word 104, which
// "orient" uses too, so both rows look for its kind code in word 165. "isots" is the one type that
// offers both blocks.
constexpr Marcrow shiftrows[] = {
    cho("wlfe", 99, 1.0), cho("pse", 99, 2.0), cho("us", 99, -1.0), num("rtt", " rtt :", 101),
    when(val("c1", " c1 :", 102), 99, 1.0), when(clash(val("c2", " c2 :", 103), 165, orientkind), 99, 1.0),
    when(clash(lst("psd", "coefficients for power series expansions:", 100, 104), 165, orientkind), 99, 2.0)};
constexpr Marcreader shiftfn{"shiftfn", 0, shiftstart, shiftrows};

constexpr Marcstart viscprstart[] = {{91, 43.0}};
// The references are crossed: "vpd" counts in 92 and refers from 95, "vpv" counts in 93 and refers
// from 94. "viscelog" has the same counts with the references in straight order, so rows cannot be
// copied from one to the other. "shiftfn" is nested here and continues at word 98, beyond this
// block's own words.
constexpr Marcrow viscprrows[] = {prs("vpd", "sc:", "rtdb:", 92, 95), prs("vpv", "bc:", "rtvb:", 93, 94),
                                  sub("shiftfn", &shiftfn)};
constexpr Marcreader viscelpr{"viscelpr", 0, viscprstart, viscprrows, 91};

constexpr Marcstart viscmostart[] = {{91, 45.0}};
constexpr Marcrow viscmorows[] = {prs("vmd", "multiplier of Energy Function:", "relaxation time:", 92, 93)};
constexpr Marcreader viscelmo{"viscelmo", 0, viscmostart, viscmorows, 91};

constexpr Marcstart viscogstart[] = {{91, 46.0}};
constexpr Marcrow viscogrows[] = {prs("vode", "mdef:", "rtdb:", 92, 94), prs("vodi", "mdif:", "rtvb:", 93, 95)};
constexpr Marcreader viscelog{"viscelog", 0, viscogstart, viscogrows, 91};

constexpr Marcstart viscorstart[] = {{91, 44.0}};
// Holds single values and no lists, filling words 92 to 102. Words 98 to 102 are also used by
// "shiftfn", but that is reached through "viscelpr" in "isots", while this reader belongs to
// "orthots" and "anisots".
constexpr Marcrow viscorrows[] = {
    num("nterm", " nterm :", 92), val("tc", " tc :", 93), val("exxn", " exxn :", 94), val("eyyn", " eyyn :", 95),
    val("ezzn", " ezzn :", 96), val("vxyn", " vxyn :", 97), val("vyzn", " vyzn :", 98), val("vzxn", " vzxn :", 99),
    val("gxyn", " gxyn :", 100), val("gyzn", " gyzn :", 101), val("gzxn", " gzxn :", 102)};
constexpr Marcreader viscelor{"viscelor", 0, viscorstart, viscorrows, 91};

// The temperature tables of the orthotropic types.
constexpr Marcstart orthotemstart[] = {{51, 52.0}};
// Nineteen tables with counts in 53 to 71 and references 19 words later, in 72 to 90. The block is
// full: the next word, 91, is the kind word of the strain rate and viscous blocks, so another
// table would need a new layout and not just another row.
constexpr Marcrow orthotemrows[] = {
    cho("slopes", 52, 1.0), cho("values", 52, 2.0),
    prs("syldtemp", "slope of yield:", "temperature:", 53, 72), prs("vyldtemp", "value of yield:", "temperature:", 53, 72),
    prs("se11", "slope of e11:", "temperature:", 54, 73), prs("ve11", "value of e11:", "temperature:", 54, 73),
    prs("se22", "slope of e22:", "temperature:", 55, 74), prs("ve22", "value of e22:", "temperature:", 55, 74),
    prs("se33", "slope of e33:", "temperature:", 56, 75), prs("ve33", "value of e33:", "temperature:", 56, 75),
    prs("sv12", "slope of v12:", "temperature:", 57, 76), prs("vv12", "value of v12:", "temperature:", 57, 76),
    prs("sv23", "slope of v23:", "temperature:", 58, 77), prs("vv23", "value of v23:", "temperature:", 58, 77),
    prs("sv31", "slope of v31:", "temperature:", 59, 78), prs("vv31", "value of v31:", "temperature:", 59, 78),
    prs("sg12", "slope of g12:", "temperature:", 60, 79), prs("vg12", "value of g12:", "temperature:", 60, 79),
    prs("sg23", "slope of g23:", "temperature:", 61, 80), prs("vg23", "value of g23:", "temperature:", 61, 80),
    prs("sg31", "slope of g31:", "temperature:", 62, 81), prs("vg31", "value of g31:", "temperature:", 62, 81),
    prs("sa11", "slope of a11:", "temperature:", 63, 82), prs("va11", "value of a11:", "temperature:", 63, 82),
    prs("sa22", "slope of a22:", "temperature:", 64, 83), prs("va22", "value of a22:", "temperature:", 64, 83),
    prs("sa33", "slope of a33:", "temperature:", 65, 84), prs("va33", "value of a33:", "temperature:", 65, 84),
    prs("swhtemp", "slope of work hardening:", "temperature:", 66, 85),
    prs("vwhtemp", "value of work hardening:", "temperature:", 66, 85),
    prs("sk11", "slope of k11:", "temperature:", 67, 86), prs("vk11", "value of k11:", "temperature:", 67, 86),
    prs("sk22", "slope of k22:", "temperature:", 68, 87), prs("vk22", "value of k22:", "temperature:", 68, 87),
    prs("sk33", "slope of k33:", "temperature:", 69, 88), prs("vk33", "value of k33:", "temperature:", 69, 88),
    prs("sshtemp", "slope of specific heat:", "temperature:", 70, 89),
    prs("vshtemp", "value of specific heat:", "temperature:", 70, 89),
    tri("lhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 71, 90),
    tri("vlhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 71, 90)};
constexpr Marcreader orthotem{"orthotem", 0, orthotemstart, orthotemrows, 51};

// The tables against relative density of "powder" (words 91 to 100).
constexpr Marcstart densstart[] = {{91, 48.0}};
// Counts in 93 to 96, references 4 words later in 97 to 100. The value row of each property comes
// before the slope row, but as in the temperature tables both write the same words and word 92
// tells them apart.
constexpr Marcrow densrows[] = {
    cho("slopes", 92, 1.0), cho("values", 92, 2.0), cho("wkslp", 92, 3.0),
    prs("vymrd", "Young's Modulus:", "relative density:", 93, 97),
    prs("symrd", "slope of Young's Modulus:", "relative density:", 93, 97),
    prs("vprrd", "Poisson's Ratio:", "relative density:", 94, 98),
    prs("sprrd", "slope of Poisson's Ratio:", "relative density:", 94, 98),
    prs("vcrd", "Conductivity:", "relative density:", 95, 99),
    prs("scrd", "slope of conductivity:", "relative density:", 95, 99),
    prs("vshrd", "Specific Heat:", "relative density:", 96, 100),
    prs("sshrd", "slope of specific heat:", "relative density:", 96, 100)};
constexpr Marcreader dens{"dens", 0, densstart, densrows, 91};

// The temperature tables of the thermal and bearing types (words 41 to 62,
// word 41 naming the layout, as "cc" does for its own block).
constexpr Marcstart tempthstart[] = {{41, 53.0}};
// The references begin at 51, 8 words after the counts, though there are only five tables; words
// 48 to 50 have no row in this layout.
constexpr Marcrow tempthrows[] = {
    cho("slopes", 42, 1.0), cho("values", 42, 2.0),
    prs("scotemp", "slope of conductivity:", "temperature:", 43, 51),
    prs("vcotemp", "value of conductivity:", "temperature:", 43, 51),
    prs("sshtemp", "slope of specific heat:", "temperature:", 44, 52),
    prs("vshtemp", "value of specific heat:", "temperature:", 44, 52),
    tri("lhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 45, 53),
    tri("vlhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 45, 53),
    prs("sretemp", "slope of resisitivity:", "temperature:", 46, 54),
    prs("vretemp", "value of resisitivity:", "temperature:", 46, 54),
    prs("setemp", "slope of emissivity:", "temperature:", 47, 55),
    prs("vetemp", "value of emissivity:", "temperature:", 47, 55)};
constexpr Marcreader tempth{"tempth", 0, tempthstart, tempthrows, 41};

constexpr Marcstart orthothmstart[] = {{41, 54.0}};
// Nine tables with counts in 43 to 51 and references 11 words later, in 54 to 62. Word 51 is thus
// the emissivity count here and the conductivity reference in "tempth"; the kind code in word 41
// separates them.
constexpr Marcrow orthothmrows[] = {
    cho("slopes", 42, 1.0), cho("values", 42, 2.0),
    prs("sk11", "slope of k11:", "temperature:", 43, 54), prs("vk11", "value of k11:", "temperature:", 43, 54),
    prs("sk22", "slope of k22:", "temperature:", 44, 55), prs("vk22", "value of k22:", "temperature:", 44, 55),
    prs("sk33", "slope of k33:", "temperature:", 45, 56), prs("vk33", "value of k33:", "temperature:", 45, 56),
    prs("sshtemp", "slope of specific heat:", "temperature:", 46, 57),
    prs("vshtemp", "value of specific heat:", "temperature:", 46, 57),
    tri("lhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 47, 58),
    tri("vlhtemp", "latent heat:", "solidus temperature:", "liquidus temperature:", 47, 58),
    prs("sr11", "slope of r11:", "temperature:", 48, 59), prs("vr11", "value of r11:", "temperature:", 48, 59),
    prs("sr22", "slope of r22:", "temperature:", 49, 60), prs("vr22", "value of r22:", "temperature:", 49, 60),
    prs("sr33", "slope of r33:", "temperature:", 50, 61), prs("vr33", "value of r33:", "temperature:", 50, 61),
    prs("setemp", "slope of emissivity:", "temperature:", 51, 62),
    prs("vetemp", "value of emissivity:", "temperature:", 51, 62)};
constexpr Marcreader orthotemth{"orthotem", 0, orthothmstart, orthothmrows, 41};

// The bearing's viscosity table: only its slopes have a keyword.
constexpr Marcstart tempbearstart[] = {{41, 55.0}};
constexpr Marcrow tempbearrows[] = {cho("slopes", 42, 1.0), cho("values", 42, 2.0),
                                    prs("svitemp", "slope of viscosity:", "temperature:", 43, 47)};
constexpr Marcreader tempbear{"tempbear", 0, tempbearstart, tempbearrows, 41};

// The structural types.
constexpr Marcrow protsrows[] = {
    val("e", " modulus :", 1), val("pr", " ratio :", 2), val("rho", " rho :", 3),
    val("alpha", " coefficient :", 4), val("tinit", " temperature :", 5), val("ty", " yield :", 6),
    val("ab", " stress :", 7), val("rttc", " temperature :", 8), val("rtsh", " temperature :", 9),
    val("rrho", " rho :", 10), val("emiss", " emissivity :", 11), sub("strainra", &strainra),
    sub("workhard", &workhard), sub("temp", &temp), sub("tempts", &tempts), sub("damage", &damage),
    sub("faildata", &faildata), sub("damping", &damping), sub("orient", &orient)};
constexpr Marcreader prots{"prots", 1, {}, protsrows};

constexpr Marcstart isotsstart[] = {{1, 1.0}};
// Word 3 has no keyword of its own: it becomes 1.0 once the "cc" reader has succeeded, so it marks
// that words 41 to 45 are filled. The words of the blocks offered here follow one another: own
// words to 15, damage 25 to 38, "cc" 41 to 45, orientation 49 and 50, temperature from 51, rate or
// viscous tables from 91, failure data from 107 and damping from 154.
constexpr Marcrow isotsrows[] = {
    cho("vm", 1, 1.0), cho("lmc", 1, 2.0), cho("pmc", 1, 3.0), cho("bmc", 1, 4.0), cho("nornl", 1, 5.0),
    cho("cmnornl", 1, 6.0), cho("rpornl", 1, 7.0), cho("aornl", 1, 8.0), cho("genplast", 1, 9.0),
    cho("vspl", 1, 10.0), cho("ih", 2, 1.0), cho("kh", 2, 2.0), cho("ch", 2, 3.0),
    lst("vp", "viscoplastic parameter:", 4, 15), val("e", " modulus :", 5), val("pr", " ratio :", 6),
    val("rho", " rho :", 7), val("alpha", " coefficient :", 8), val("ty", " yield :", 9),
    val("ab", " stress :", 10), val("co", " tc :", 11), val("sh", " sh :", 12), val("hrho", " hrho :", 13),
    val("emiss", " emissivity :", 14), sub("strainra", &strainra), sub("workhard", &workhard),
    after(sub("cc", &cc), 3, 1.0), sub("viscelpr", &viscelpr), sub("temp", &temp), sub("tempts", &tempts),
    sub("damage", &damage), sub("faildata", &faildata), sub("damping", &damping), sub("orient", &orient)};
constexpr Marcreader isots{"isots", 2, isotsstart, isotsrows};

// Has the same sub-options as "prots", but "py" and the other values are numbered afresh, so the
// same keyword lands elsewhere: "rho" is word 2 here and word 3 in "prots".
constexpr Marcrow isorptsrows[] = {
    val("py", " py :", 1), val("rho", " rho :", 2), val("alpha", " coefficient :", 3), val("ty", " yield :", 4),
    val("co", " tc :", 5), val("sh", " sh :", 6), val("hrho", " hrho :", 7), val("emiss", " emissivity :", 8),
    sub("strainra", &strainra), sub("workhard", &workhard), sub("temp", &temp), sub("tempts", &tempts),
    sub("damage", &damage), sub("faildata", &faildata), sub("damping", &damping), sub("orient", &orient)};
constexpr Marcreader isorpts{"isorpts", 3, {}, isorptsrows};

constexpr Marcrow hypoelasrows[] = {
    cho("anexp", 1, 1.0), val("rho", " rho :", 2), val("alpha", " coefficient :", 3), val("co", " tc :", 4),
    val("sh", " sh :", 5), val("rs", " rs :", 6), val("hrho", " hrho :", 7), sub("temp", &temp),
    sub("tempts", &tempts), sub("faildata", &faildata), sub("damping", &damping), sub("orient", &orient)};
constexpr Marcreader hypoelas{"hypoelas", 6, {}, hypoelasrows};

// The viscous block offered is "viscelmo", with a single table, and there is no "orient" row. Each
// rubber-like type names its own viscous reader, because the kind code in word 91 must match the
// layout written.
constexpr Marcrow mooneyrows[] = {
    val("c10", " constant :", 1), val("c01", " constant :", 2), val("rho", " rho :", 3),
    val("alpha", " coefficient :", 4), val("c11", " constant :", 5), val("c20", " constant :", 6),
    val("c30", " constant :", 7), val("co", " co :", 8), val("sh", " sh :", 9), val("hrho", " hrho :", 10),
    sub("viscelmo", &viscelmo), sub("temp", &temp), sub("tempts", &tempts), sub("faildata", &faildata),
    sub("damping", &damping)};
constexpr Marcreader mooney{"mooney", 7, {}, mooneyrows};

// The pairs of "mpse" have their count in word 1 and their reference in word 8, on both sides of
// the single values in 2 to 7. A new single value therefore cannot simply take word 8.
constexpr Marcrow ogdenrows[] = {
    val("bm", " modulus :", 2), val("rho", " rho :", 3), val("alpha", " coefficient :", 4), val("co", " tc :", 5),
    val("sh", " sh :", 6), val("hrho", " hrho :", 7), prs("mpse", "modulus :", "power :", 1, 8),
    sub("viscelog", &viscelog), sub("temp", &temp), sub("tempts", &tempts), sub("faildata", &faildata),
    sub("damping", &damping)};
constexpr Marcreader ogden{"ogden", 8, {}, ogdenrows};

// "mpse" is a list of triples here and of pairs in "ogden", under the same count and reference
// words 1 and 8. The type code decides whether three or two reals make an entry.
constexpr Marcrow foamrows[] = {
    val("rho", " rho :", 2), val("alpha", " coefficient :", 3), val("co", " co :", 4), val("sh", " sh :", 5),
    val("hrho", " hrho :", 6), tri("mpse", "modulus :", "deviatoric power :", "volumetric power :", 1, 8),
    sub("temp", &temp), sub("tempts", &tempts), sub("faildata", &faildata), sub("damping", &damping)};
constexpr Marcreader foam{"foam", 9, {}, foamrows};

// The orthotropic and anisotropic types (word 46 of "anisots", between
// "k22" and "k33", has no keyword).
constexpr Marcstart orthostart[] = {{1, 1.0}, {2, 1.0}};
// The type's own words run to 34 and so cover part of the "damage" block (25 to 38), which has no
// row here. Before adding any sub-option, compare its words with these; "strainra", "workhard" and
// "viscelor" already share words 91 and up and exclude one another.
constexpr Marcrow orthotsrows[] = {
    cho("vm", 1, 1.0), cho("nornl", 1, 5.0), cho("cmnornl", 1, 6.0), cho("rpornl", 1, 7.0), cho("aornl", 1, 8.0),
    cho("genplast", 1, 9.0), cho("vspl", 1, 10.0), cho("ih", 2, 1.0), cho("kh", 2, 2.0), cho("ch", 2, 3.0),
    cho("ianels", 3, 1.0), lst("vp", "viscoplastic parameter:", 4, 34), val("e11", " modulus :", 5),
    val("e22", " modulus :", 6), val("e33", " modulus :", 7), val("v12", " ratio :", 8), val("v23", " ratio :", 9),
    val("v31", " ratio :", 10), val("rho", " rho :", 11), val("g12", " modulus :", 12), val("g23", " modulus :", 13),
    val("g31", " modulus :", 14), val("a11", " coefficient :", 15), val("a22", " coefficient :", 16),
    val("a33", " coefficient :", 17), val("ty", "yield stress :", 18), val("ab", "ORNL yield stress :", 19),
    val("yrdir1", " ratio :", 20), val("yrdir2", " ratio :", 21), val("yrdir3", " ratio :", 22),
    val("yrshr1", " ratio :", 23), val("yrshr2", " ratio :", 24), val("yrshr3", " ratio :", 25),
    val("k11", " conductivity :", 26), val("k22", " conductivity :", 27), val("k33", " conductivity :", 28),
    val("hrho", " hrho :", 29), val("sh", " specific heat :", 30), val("r11", " R11 :", 31), val("r22", " R22 :", 32),
    val("r33", " R33 :", 33), sub("strainra", &strainra), sub("workhard", &workhard), sub("viscelor", &viscelor),
    sub("orthotem", &orthotem), sub("faildata", &faildata), sub("damping", &damping), sub("orient", &orient)};
constexpr Marcreader orthots{"orthots", 4, orthostart, orthotsrows};

// The own words reach 47, just below the orientation words 49 and 50, and cover both the "damage"
// words and those of "cc", neither of which is offered. Word 3 says which keyword of "anels" and
// "anisodat" was typed last.
constexpr Marcrow anisotsrows[] = {
    cho("vm", 1, 1.0), cho("nornl", 1, 5.0), cho("cmnornl", 1, 6.0), cho("rpornl", 1, 7.0), cho("aornl", 1, 8.0),
    cho("ih", 2, 1.0), cho("kh", 2, 2.0), cho("ch", 2, 3.0), cho("anels", 3, 1.0), cho("anisodat", 3, 2.0),
    val("rho", " rho :", 4), val("ty", " yield :", 5), val("ab", " stress :", 6), val("hrho", " hrho :", 7),
    val("sh", " sh :", 8), val("c11", " c11 :", 9), val("c12", " c12 :", 10), val("c13", " c13 :", 11),
    val("c14", " c14 :", 12), val("c15", " c15 :", 13), val("c16", " c16 :", 14), val("c22", " c22 :", 15),
    val("c23", " c23 :", 16), val("c24", " c24 :", 17), val("c25", " c25 :", 18), val("c26", " c26 :", 19),
    val("c33", " c33 :", 20), val("c34", " c34 :", 21), val("c35", " c35 :", 22), val("c36", " c36 :", 23),
    val("c44", " c44 :", 24), val("c45", " c45 :", 25), val("c46", " c46 :", 26), val("c55", " c55 :", 27),
    val("c56", " c56 :", 28), val("c66", " c66 :", 29), val("a11", " coefficient :", 30),
    val("a12", " coefficient :", 31), val("a13", " coefficient :", 32), val("a22", " coefficient :", 33),
    val("a23", " coefficient :", 34), val("a33", " coefficient :", 35), val("yrdir1", " ratio :", 36),
    val("yrdir2", " ratio :", 37), val("yrdir3", " ratio :", 38), val("yrshr1", " ratio :", 39),
    val("yrshr2", " ratio :", 40), val("yrshr3", " ratio :", 41), val("k11", " conductivity :", 42),
    val("k12", " conductivity :", 43), val("k13", " conductivity :", 44), val("k22", " conductivity :", 45),
    val("k33", " conductivity :", 47), sub("strainra", &strainra), sub("workhard", &workhard),
    sub("viscelor", &viscelor), sub("orthotem", &orthotem), sub("faildata", &faildata), sub("damping", &damping),
    sub("orient", &orient)};
constexpr Marcreader anisots{"anisots", 5, orthostart, anisotsrows};

// "timetemp": every property a number of sets (count word) and the place
// of its first set's words in shmatang (reference word).
constexpr Marcrow props(const char* k, const char* item, hxint count) {
  // The reference is always 7 words after the count because there are seven properties: "e" has 3
  // and 10, "sh" has 9 and 16. An eighth property with count word 10 would fall on the reference
  // of "e", so adding one means changing the 7 and with it the record layout.
  return {.key = k, .act = A::propsets, .prompt = item, .word = count, .ref = count + 7};
}
// Clears the seven count words, so a property that is not given reads as zero sets and its
// reference word need not be looked at.
constexpr Marcstart timetempstart[] = {{3, 0.0}, {4, 0.0}, {5, 0.0}, {6, 0.0}, {7, 0.0}, {8, 0.0}, {9, 0.0}};
constexpr Marcrow timetemprows[] = {
    val("mintemp", " mintemp :", 1), val("maxtemp", " maxtemp :", 2), props("e", "Young's Modulus", 3),
    props("pr", "Poisson's Ratio", 4), props("yld", "Yield Point", 5), props("whr", "Work Hardening Rate", 6),
    props("alpha", "Coefficient of Thermal Expansion", 7), props("co", "Coefficient of Thermal Conductivity", 8),
    props("sh", "Specific Heat", 9), sub("faildata", &faildata), sub("damping", &damping)};
constexpr Marcreader timetemp{"timetemp", 10, timetempstart, timetemprows};

constexpr Marcstart creepstart[] = {{9, 0.0}};
// The slopes or values mark is in word 1 and covers all four creep tables. Their counts are in 2
// to 5 and their references 8 words later in 10 to 13, with the single values and the "avrf" flag
// in 6 to 9 between them. "crplawf" stands apart in word 18 and is not preset on entry as word 9
// is.
constexpr Marcrow creeprows[] = {
    cho("slopes", 1, 1.0), cho("values", 1, 2.0), val("ncsr", " constant :", 6), val("cstrat", " tolerance :", 7),
    val("cstret", " tolerance :", 8), cho("avrf", 9, 1.0), cho("crplawf", 18, 1.0),
    prs("scvte", "slope of creep strain rate:", "temperature:", 2, 10),
    prs("vcvte", "value of creep strain rate:", "temperature:", 2, 10),
    prs("scvts", "slope of creep strain rate:", "equivalent total stress:", 3, 11),
    prs("vcvts", "value of creep strain rate:", "equivalent total stress:", 3, 11),
    prs("scvcs", "slope of creep strain rate:", "total creep strain:", 4, 12),
    prs("vcvcs", "value of creep strain rate:", "total creep strain:", 4, 12),
    prs("scvti", "slope of creep strain rate:", "total time:", 5, 13),
    prs("vcvti", "value of creep strain rate:", "total time:", 5, 13)};
constexpr Marcreader creep{"creep", 11, creepstart, creeprows};

// Gap, powder, soil and composite.
constexpr Marcstart gapstart[] = {{7, 0.0}, {8, 0.0}};
constexpr Marcrow gaprows[] = {
    val("gd", " gap distance:", 1), val("mi", "  coeff of friction:", 2), val("kgap", " kgap:", 3),
    val("kfrict", " kfrict:", 4), val("mr1", " mr1:", 5), val("mr4", " mr4:", 6), cho("fdg", 7, 0.0),
    cho("tdg", 7, 1.0), cho("oi1", 8, 0.0), cho("ci1", 8, 1.0)};
constexpr Marcreader gap{"gap", 12, gapstart, gaprows};

// "dens" is the one block from word 91 that this type offers, so its tables cannot be overwritten
// by "strainra" or "workhard", which have no row here.
constexpr Marcrow powderrows[] = {
    val("e", " modulus :", 1), val("pr", " ratio :", 2), val("rho", " rho :", 3), val("alpha", " alpha :", 4),
    val("cys", " yield :", 5), val("gm", " gama :", 6), val("bt", " beta :", 7), val("vy", " viscosity :", 8),
    val("co", " conductivity :", 9), val("sh", " spec. heat :", 10), val("hrho", " hrho :", 11),
    val("q1", " q1 :", 12), val("q2", " q2 :", 13), val("q3", " q3 :", 14), val("q4", " q4 :", 15),
    val("b1", " b1 :", 16), val("b2", " b2 :", 17), val("b3", " b3 :", 18), val("b4", " b4 :", 19),
    sub("dens", &dens), sub("temp", &temp), sub("tempts", &tempts), sub("faildata", &faildata),
    sub("damping", &damping)};
constexpr Marcreader powder{"powder", 13, {}, powderrows};

// Uses "workhard" without "strainra", so the block from word 91 has a single user in this type.
// The choice in word 1 is not preset, unlike in "isots".
constexpr Marcrow soilrows[] = {
    cho("linear", 1, 1.0), cho("nonlinea", 1, 2.0), cho("camclay", 1, 3.0), val("e", " modulus :", 2),
    val("pr", " ratio :", 3), val("rho", " rho :", 4), val("alpha", " alpha :", 5), val("ys", " yield strength:", 6),
    val("bmf", " bmf :", 7), val("dvf", " dvf :", 8), val("ps", " permeability :", 9), val("vcr", " vcr :", 10),
    val("rr", " rr :", 11), val("scsl", " scsl :", 12), sub("workhard", &workhard), sub("temp", &temp),
    sub("tempts", &tempts), sub("faildata", &faildata), sub("damping", &damping)};
constexpr Marcreader soil{"soil", 14, {}, soilrows};

// Each layer is one triple, so three plies put 3 in word 1 and nine reals in the table area, with
// their offset in word 4. Word 2 says whether the thicknesses are meant as actual or as percent,
// once for the whole list. The material numbers are stored as reals like the rest.
constexpr Marcrow compositrows[] = {
    cho("actual", 2, 0.0), cho("percent", 2, 1.0), val("zpos", " fti :", 3),
    tri("ld", "material no:", "thickness:", "ply orientation:", 1, 4)};
constexpr Marcreader composit{"composit", 15, {}, compositrows};

// The thermal and bearing types.
constexpr Marcrow prothrows[] = {val("rttc", " rttc :", 3), val("rtsh", " rtsh :", 4), val("rrho", " rrho :", 5),
                                 val("rr", " rr :", 6), val("emiss", " emissivity :", 7), sub("tempth", &tempth)};
constexpr Marcreader proth{"proth", 16, {}, prothrows};

constexpr Marcrow isothrows[] = {cho("ankorien", 4, 1.0), val("co", " co :", 5), val("sh", " sh :", 6),
                                 val("rho", " rho :", 7), val("r", " r :", 8), val("emiss", " emissivity :", 9),
                                 sub("tempth", &tempth)};
constexpr Marcreader isoth{"isoth", 17, {}, isothrows};

// The keyword "orthotem" leads to the thermal reader with kind word 41, not to the structural one;
// its tables reach word 62, well clear of this type's own words 4 to 13.
constexpr Marcrow orthothrows[] = {
    cho("ankorien", 4, 1.0), val("k11", " k11 :", 5), val("k22", " k22 :", 6), val("k33", " k33 :", 7),
    val("rho", " rho :", 8), val("sh", " sh :", 9), val("r11", " r11 :", 10), val("r22", " r22 :", 11),
    val("r33", " r33 :", 12), val("emiss", " emiss :", 13), sub("orthotem", &orthotemth)};
constexpr Marcreader orthoth{"orthoth", 18, {}, orthothrows};

constexpr Marcrow anisothrows[] = {
    cho("ankond", 4, 1.0), val("rho", " rho :", 5), val("sh", " sh :", 6), val("emiss", " emiss :", 7),
    val("k11", " k11 :", 8), val("k12", " k12 :", 9), val("k13", " k13 :", 10), val("k22", " k22 :", 11),
    val("k23", " k23 :", 12), val("k33", " k33 :", 13), sub("orthotem", &orthotemth)};
constexpr Marcreader anisoth{"anisoth", 19, {}, anisothrows};

constexpr Marcrow isobearrows[] = {val("rtv", " rtv :", 4), val("cp", " cp :", 5), val("rmdl", " rmdl :", 6),
                                   sub("tempbear", &tempbear)};
constexpr Marcreader isobear{"isobear", 20, {}, isobearrows};

// Acoustic, electrostatic, magnetostatic and electromagnetic types; the
// B-H tables (words 41 to 53, word 41 naming the layout).
constexpr Marcstart bhrelstart[] = {{41, 56.0}};
// "bh" and "b1h1" write the same words 43 and 51, so an isotropic curve is kept as the first of
// the three directions. The "iso" or "ortho" choice in word 42 tells how many of the curves count,
// and the rows do not set it themselves.
constexpr Marcrow bhrelrows[] = {cho("iso", 42, 1.0), cho("ortho", 42, 2.0), prs("bh", "b:", "h:", 43, 51),
                                 prs("b1h1", "b1:", "h1:", 43, 51), prs("b2h2", "b2:", "h2:", 44, 52),
                                 prs("b3h3", "b3:", "h3:", 45, 53)};
constexpr Marcreader bhrel{"bhrel", 0, bhrelstart, bhrelrows, 41};

constexpr Marcrow isoacurows[] = {val("bm", " bm :", 4), val("rho", " rho :", 5)};
constexpr Marcreader isoacu{"isoacu", 21, {}, isoacurows};
constexpr Marcrow isoelstrows[] = {val("per", " per :", 4)};
constexpr Marcreader isoelst{"isoelst", 22, {}, isoelstrows};
constexpr Marcrow orthoelsrows[] = {cho("uepsor", 4, 1.0), val("e11", " e11 :", 5), val("e22", " e22 :", 6),
                                    val("e33", " e33 :", 7)};
constexpr Marcreader orthoels{"orthoels", 23, {}, orthoelsrows};
constexpr Marcrow isomgstrows[] = {cho("umorient", 4, 1.0), val("pab", " pab :", 5), val("ipc", " ipc :", 6),
                                   sub("bhrel", &bhrel)};
constexpr Marcreader isomgst{"isomgst", 24, {}, isomgstrows};
// Word 9, between "im11" and "im33", has no keyword.
constexpr Marcrow orthomgsrows[] = {cho("umorient", 4, 1.0), val("m11", " m11 :", 5), val("m22", " m22 :", 6),
                                    val("m33", " m33 :", 7), val("im11", " im11 :", 8), val("im33", " im33 :", 10),
                                    sub("bhrel", &bhrel)};
constexpr Marcreader orthomgs{"orthomgs", 25, {}, orthomgsrows};
constexpr Marcrow isoelmagrows[] = {val("pab", " pab :", 4), val("per", " per :", 5), val("paa", " paa :", 6),
                                    val("sigma", " sigma :", 7), sub("bhrel", &bhrel)};
constexpr Marcreader isoelmag{"isoelmag", 26, {}, isoelmagrows};
// Four types share "bhrel" from word 41 on, and this one has the longest list of own words among
// them, ending at 14, so there is no overlap.
constexpr Marcrow orthoelmrows[] = {
    cho("uuu", 4, 1.0), val("m11", " m11 :", 5), val("m22", " m22 :", 6), val("m33", " m33 :", 7),
    val("e11", " e11 :", 8), val("e22", " e22 :", 9), val("e33", " e33 :", 10), val("paa", " paa :", 11),
    val("sigma11", " sigma11 :", 12), val("sigma22", " sigma22 :", 13), val("sigma33", " sigma33 :", 14),
    sub("bhrel", &bhrel)};
constexpr Marcreader orthoelm{"orthoelm", 27, {}, orthoelmrows};

// The classes and their types, in the order the type words are tried.
constexpr Marctype structural[] = {
    {"prots", 1, &prots},       {"isots", 2, &isots},       {"isorpts", 3, &isorpts},   {"orthots", 4, &orthots},
    {"anisots", 5, &anisots},    {"hypoelas", 6, &hypoelas}, {"mooney", 7, &mooney},     {"ogden", 8, &ogden},
    {"foam", 9, &foam},         {"timetemp", 10, &timetemp}, {"creep", 11, &creep},      {"gap", 12, &gap},
    {"powder", 13, &powder},    {"soil", 14, &soil},      {"composit", 15, &composit}};
constexpr Marctype thermal[] = {
    {"proth", 16, &proth}, {"isoth", 17, &isoth}, {"orthoth", 18, &orthoth}, {"anisoth", 19, &anisoth}};
constexpr Marctype bearing[] = {{"isobear", 20, &isobear}};
constexpr Marctype acoustic[] = {{"isoacu", 21, &isoacu}};
constexpr Marctype electrostatic[] = {{"isoelst", 22, &isoelst}, {"orthoels", 23, &orthoels}};
constexpr Marctype magnetostatic[] = {{"isomgst", 24, &isomgst}, {"orthomgs", 25, &orthomgs}};
constexpr Marctype electromagnetic[] = {{"isoelmag", 26, &isoelmag}, {"orthoelm", 27, &orthoelm}};
// Each class holds a view of its type array, not a copy. A new type needs its rows, its reader and
// an entry in one of these arrays; without the entry no class word leads to it.
constexpr Marcclass classes[] = {{"stm", structural}, {"tm", thermal},  {"hbm", bearing},       {"am", acoustic},
                                 {"esm", electrostatic}, {"msm", magnetostatic}, {"elm", electromagnetic}};

// This list is kept by hand and must name every reader that has a kind word, now those with 41, 51
// and 91. A new reader of such a block has to be added here as well as to its type's rows.
// "shiftfn" and "orient" are absent because they have no kind word and use clash rows instead.
constexpr const Marcreader* sharers[] = {&temp,     &tempts,   &orthotem, &strainra, &workhard, &viscelpr, &viscelor,
                                         &viscelmo, &viscelog, &dens,     &cc,       &tempth,   &orthotemth, &tempbear, &bhrel};

}  // namespace

// The view points to constant tables of static lifetime, so callers may keep it, and the pointers
// reached through it, for the whole run.
std::span<const Marcclass> marcclasses() { return classes; }
std::span<const Marcreader* const> marcsharers() { return sharers; }

}  // namespace hx
