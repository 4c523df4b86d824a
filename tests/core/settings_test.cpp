// The settings table: typed slots by name.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

namespace {

using namespace hx;

// A slot can be read and written only as its own type: the wrong accessor
// does not compile.
template <class S>
concept readsint = requires(S s) { parmget(s); };
template <class S>
concept readsreal = requires(S s) { parmgetr(s); };
template <class S, class V>
concept writes = requires(S s, V v) { parmset(s, v); };
template <class S, class V>
concept writesreal = requires(S s, V v) { parmsetr(s, v); };

static_assert(readsint<Intslot> && readsint<Codeslot> && readsreal<Realslot>);
static_assert(!readsreal<Intslot> && !readsreal<Codeslot> && !readsint<Realslot>);
static_assert(writes<Intslot, hxint> && writes<Codeslot, Outcode> && writesreal<Realslot, double>);
static_assert(!writesreal<Intslot, double> && !writes<Realslot, double>);
// An output-code slot takes a named code, never a bare number.
static_assert(!writes<Codeslot, int> && !writes<Intslot, Outcode>);

TEST(Settings, SlotsKeepTheirValues) {
  parmreset();
  parmsetr(parm::distance, -0.0);
  EXPECT_TRUE(std::signbit(parmgetr(parm::distance)));
  parmsetr(parm::xprj, 1.0 / 3.0);
  EXPECT_EQ(parmgetr(parm::xprj), 1.0 / 3.0);
  parmset(parm::pickedelem, -7);
  parmset(parm::outcode, Outcode::lsdyna_keyword);
  EXPECT_EQ(parmget(parm::pickedelem), -7);
  EXPECT_EQ(parmget(parm::outcode), Outcode::lsdyna_keyword);
  EXPECT_EQ(parmget(parm::defcode), Outcode::none);
  EXPECT_EQ(parmget(parm::projdrv3), 0);
  parmreset();
  EXPECT_EQ(parmget(parm::outcode), Outcode::none);
  EXPECT_EQ(parmgetr(parm::xprj), 0.0);
  EXPECT_EQ(parmget(parm::pickedelem), 0);
}

}  // namespace
