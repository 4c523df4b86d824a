// The rivet holes, the beams and cross sections, and the set operations:
// their records by name, the defaults and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"
#include "partphase/loops/partloops.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

using hxtest::Refusal;

TEST(Holecmd, RecordsWithTheirDefaults) {
  // The second command carries on over a line break: after the refused "net 0" the reader goes on
  // with "net 2 ;" and still finishes the same hole.
  hxtest::Partterm r(
      "hole 1 1 1 3 3 1 0 0 0 0 0 2 1 ;\nhole 1 1 3 3 3 3 1 1 2 0 0 5 1.5 inr 0.5 fn 1 0 0 ang 45 net 0\nnet 2 ;");
  const auto h = records(Plist::holes);
  ASSERT_EQ(h.size(), 2u) << r.out;
  // The words of these records are indexed from 0 through the Holew offsets, and axis + 2 is the z
  // component.
  EXPECT_EQ(h[0].w[Holew::axis + 2], 1.0);  // (0, 0, 2) made of unit length
  // With no "inr" given the inner radius is stored as -1, a value no real radius can have, and the
  // "fn" vector as 3.16e18 in each component.
  EXPECT_EQ(h[0].w[Holew::inner], -1.0);
  for (hxint d = 0; d < 3; ++d) EXPECT_EQ(h[0].w[Holew::fn + d], 3.16e18);
  EXPECT_EQ(h[0].w[Holew::net], 1);
  EXPECT_EQ(h[0].w[Holew::angle], 0.0);
  EXPECT_EQ(h[0].w[Holew::facedir], 3);  // a face of constant k
  EXPECT_EQ(h[1].w[Holew::inner], 0.5);
  EXPECT_EQ(h[1].w[Holew::fn], 1.0);
  // Angles are typed in degrees and stored in radians: 45 becomes about 0.785.
  EXPECT_DOUBLE_EQ(h[1].w[Holew::angle], 45.0 * std::numbers::pi / 180.0);
  // "net 0" is reported and the option given again on the next line.
  EXPECT_NE(r.out.find(" error - number of elements must be positive"), std::string::npos);
  EXPECT_EQ(h[1].w[Holew::net], 2);
  // The count follows the finished holes, so the refused "net 0" neither drops the second hole nor
  // counts it twice.
  EXPECT_EQ(partflags.holecount, 2);
}

// Several cases sit right on a limit: an inner radius equal to the outer one is refused, and so is
// "fn 0 0 3", which has a length but is parallel to the axis 0 0 1.
TEST(Holecmd, Refusals) {
  const Refusal cases[] = {
      {"hole 1 1 1 3 1 1 0 0 0 0 0 1 1 ;", " error - region must be a valid face of the mesh"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 0 1 ;", " error - direction vector must have length"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 0 ;", " error - radius must be positive"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 1 inr 1 ;", " error - inner radius must be smaller than outer radius"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 1 fn 0 0 3 ;", " error - hole orientation vector must differ significantly\n"
                                                    "  from the direction of the axis of the cylinder"},
      // A zero "fn" vector has no direction: refused like the axis.
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 1 fn 0 0 0 ;", " error - direction vector must have length"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 1 spin ;", " error - illegal option"},
      {"hole 1 1 1 3 3 1 0 0 0 0 0 1 1 : ", " error - list illegal terminated"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // A refusal must leave no trace: neither a record nor a raised hole count, even when the error
    // comes in an option after the region, axis and radius were read.
    EXPECT_TRUE(records(Plist::holes).empty()) << c.command;
    EXPECT_EQ(partflags.holecount, 0) << c.command;
  }
}

TEST(Beamcmds, BeamsWithTheirOptions) {
  // Five records come from four commands: the "-1 -3" in the k list of "jbmi" selects two separate
  // faces, and each gets its own record. The number that ends each command is the section
  // property.
  hxtest::Partcmds r(
      "ibm 1 1 1 3 3 3 2 3 1 csarea 0.5 7\nkbm 1 1 1 3 3 3 1 1 4 i ldr1 lrt3 reverse reverse tthi 2 roff2 3 7\n"
      "jbmi 1 3 ; 1 3 ; -1 -3 ; 2 1 5 v 0 0 1 si 4 geom 3 warpage 1 2 8\nibm 1 1 1 3 3 3 1 1 1 none 9");
  const auto b = records(Plist::beams);
  ASSERT_EQ(b.size(), 5u) << r.out;
  const Precrec& a = b[0].w;
  EXPECT_EQ(a[Beamw::dir], 1);
  EXPECT_EQ(a[Beamw::nbeams], 2);
  EXPECT_EQ(a[Beamw::nbeams + 1], 3);
  EXPECT_EQ(a[Beamw::orient], 0);  // an option first: no orientation read
  EXPECT_EQ(a[Beamw::props], 0.5);
  EXPECT_EQ(a[Beamw::section], 7);
  EXPECT_EQ(a[Beamw::release], 524288);
  // Options not given hold -3.16e18 here, negative, unlike the +3.16e18 of an absent "fn" in a
  // hole record.
  for (hxint w = 0; w < 10; ++w) EXPECT_EQ(a[Beamw::thick + w], -3.16e18) << w;
  const Precrec& k = b[1].w;
  EXPECT_EQ(k[Beamw::dir], 3);
  EXPECT_EQ(k[Beamw::orient], 1);
  // The release word is a sum of flags: 1 + 131072 sets two separate bits, and the 524288 of the
  // first record is a third.
  EXPECT_EQ(k[Beamw::release], 1 + 131072);
  // "tthi 2" fills the first and third thickness words and leaves the second one unset.
  EXPECT_EQ(k[Beamw::thick], 2.0);
  EXPECT_EQ(k[Beamw::thick + 2], 2.0);
  EXPECT_EQ(k[Beamw::thick + 1], -3.16e18);
  EXPECT_EQ(k[Beamw::offsets + 3], 3.0);
  const Precrec& j = b[2].w;
  EXPECT_EQ(j[Beamw::orient], 4);
  EXPECT_EQ(j[Beamw::vector + 2], 1.0);
  EXPECT_EQ(j[Beamw::si], 4);
  EXPECT_EQ(j[Beamw::geom], 3);
  EXPECT_EQ(j[Beamw::warpage + 1], 2);
  // Records made by one command share its sequence number, which ties the two faces of the
  // progression together.
  EXPECT_EQ(b[2].seq, b[3].seq);
  EXPECT_EQ(b[4].w[Beamw::orient], 6);
  // The interfaces 4 and 5 of the two beams of a record: the count
  // follows; the part's beams then take one interface a line, 4 to 7 over
  // the two records of the progression.
  EXPECT_NE(r.out.find(" warning - sliding interface number        5 improperly defined (SID)"),
            std::string::npos);
  // Two beams in each of two records, numbered from 4, take interfaces 4, 5, 6 and 7.
  EXPECT_EQ(feathooks.sidhighest(), 7);
  EXPECT_GE(matnums.maxmatno, 5);
}

TEST(Beamcmds, CrossSections) {
  // A section may be given on a face or along an edge, and the side flag depends on which: 1 is
  // accepted for the face here but refused for an edge in the test below.
  hxtest::Partcmds r("csf 1 1 1 3 3 1 3 1\ncsf 1 1 1 3 1 1 4 5");
  const auto c = records(Plist::csf);
  ASSERT_EQ(c.size(), 2u) << r.out;
  EXPECT_EQ(c[0].w[Csfw::section], 3);
  EXPECT_EQ(c[0].w[Csfw::side], 1);
  EXPECT_EQ(c[1].w[Csfw::side], 5);
  // The highest section number used is kept, here 4 from the second command, not the number of
  // commands.
  EXPECT_EQ(runflags.maxxsect, 4);
}

// The orientation is checked against the beam's own direction: "j" is refused for "jbm", while the
// "ibm" cases below use it and fail only on a later value.
TEST(Beamcmds, Refusals) {
  const Refusal cases[] = {
      {"jbm 1 1 1 3 3 3 2 3 1 j 7", " error - illegal beam orientation"},
      {"ibm 1 1 1 3 3 3 0 3 1 7", " error - illegal number of beams"},
      {"ibm 1 1 1 3 3 3 2 -1 1 7", " error - illegal number of beams"},
      {"ibm 1 1 1 3 3 3 2 3 0 7", " error - material number must be positive"},
      {"ibm 1 1 1 3 3 3 2 3 1 j 0", " error - section property number must be positive"},
      {"ibm 1 1 1 3 3 3 2 3 1 j geom 5 7", " error - illegal geometry option"},
      {"ibm 1 1 1 3 3 3 2 3 1 j spin 7", " error - illegal beam option"},
      {"ibm 1 1 1 3 3 3 2 3 1 j si 0 7", " error - sliding interface number must be positive"},
      {"ibm 1 1 1 3 3 3 2 3 1 j si 65535 7", " error - sliding interface number must be less than 65536"},
      {"ibm 1 1 1 3 3 3 2 3 1 sd 0 7", " error - illegal surface definition number"},
      {"csf 1 1 1 1 1 1 3", " error - illegal cross section specification"},
      {"csf 1 1 1 3 3 3 3", " error - illegal cross section specification"},
      {"csf 1 1 1 3 1 1 3 1", " error - illegal cross section left/right flag"},
      {"csf 1 1 1 3 3 1 0 1", " error - cross section number must be positive"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    EXPECT_TRUE(records(Plist::beams).empty() && records(Plist::csf).empty()) << c.command;
    // An interface number read before the refusal must not stay registered, so the highest one is
    // still 0.
    EXPECT_EQ(feathooks.sidhighest(), 0) << c.command;
  }
}

TEST(Setcmds, OperatorsNamesAndOrientation) {
  // The order matters: "orpt" comes before the "fset" commands because a face set records the
  // orientation in force when it is read.
  hxtest::Partcmds r(
      "nset 3 1 1 1 1 1 + top\nnseti 1 2 3 ; 1 2 ; -1 ; - top\norpt + 4 5 6\n"
      "fset 1 1 1 3 3 1 1 or skin\nfset 1 1 1 3 3 1 & skin\neset 1 1 1 3 3 3 = all");
  const auto n = records(Plist::nsets);
  ASSERT_EQ(n.size(), 3u) << r.out;
  // The region as typed: 3 before 1.
  EXPECT_EQ(n[0].w[Setw::i1], 3);
  EXPECT_EQ(n[0].w[Setw::i2], 1);
  // The operators are stored as numbers: "-" is 1, "&" 2, "or" 3, "=" 4 and "+" 5.
  EXPECT_EQ(n[0].w[Setw::op], 5);
  EXPECT_GE(n[0].w[Setw::set], 1);
  EXPECT_EQ(n[0].w[Setw::setcopy], n[0].w[Setw::set]);
  EXPECT_EQ(n[1].w[Setw::op], 1);
  // Both commands name "top", so they must arrive at the same set number.
  EXPECT_EQ(n[1].w[Setw::set], n[0].w[Setw::set]);
  // The i list 1 2 3 spans two intervals, so "nseti" makes two records with one sequence number.
  EXPECT_EQ(n[1].seq, n[2].seq);
  const auto f = records(Plist::fsets);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].w[Fsetw::answer], 1);
  EXPECT_EQ(f[0].w[Fsetw::op], 3);
  EXPECT_EQ(f[0].w[Fsetw::orptmode], 1.0);
  EXPECT_EQ(f[0].w[Fsetw::orptpoint + 2], 6.0);
  // The number before the operator is optional: "1 or skin" stores 1, and a bare "& skin" stores
  // -1.
  EXPECT_EQ(f[1].w[Fsetw::answer], -1);
  EXPECT_EQ(f[1].w[Fsetw::op], 2);
  EXPECT_EQ(records(Plist::esets).size(), 1u);
  EXPECT_EQ(records(Plist::esets)[0].w[Setw::op], 4);
}

// "+" works for node sets but is refused for face and element sets. In "1 0 top" the 1 is taken as
// the optional number, so the 0 stands where the operator belongs.
TEST(Setcmds, Refusals) {
  const Refusal cases[] = {
      {"fset 1 1 1 3 3 1 + top", " error - +        is an illegal set operator"},
      {"eset 1 1 1 3 3 3 + top", " error - +        is an illegal set operator"},
      {"fset 1 1 1 3 3 1 1 0 top", " error - 0        is an illegal set operator"},
      {"fset 1 1 1 3 3 3 = top", " error - surface region must be a face"},
      {"fset 1 1 1 3 1 1 = top", " error - surface region must be a face"},
      {"nset 1 1 1 3 3 3 x top", " error - x        is an illegal set operator"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    EXPECT_TRUE(records(Plist::nsets).empty() && records(Plist::fsets).empty() &&
                records(Plist::esets).empty())
        << c.command;
  }
}

}  // namespace
