// Grid lines inserted in place: columns widened and rows inserted from the
// end down, zeros in the new places, the old values in their order.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/projection/gridexpand.h"

namespace {

using namespace hx;

TEST(Gridexpand, ColumnsAndRowsInPlace) {
  // Two rows of three, widened to five: a new column first and fourth.
  std::vector<double> w = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
  const hxint cols[5] = {0, 1, 1, 0, 1};
  expandcols(w.data(), 3, w.data(), 5, 2, cols);
  EXPECT_EQ(w, (std::vector<double>{0, 1, 2, 0, 3, 0, 4, 5, 0, 6}));
  // Into a destination further on (the next plane moving up).
  std::vector<double> v = {7, 8, 9, 0, 0, 0, 0};
  const hxint two[4] = {1, 0, 1, 1};
  expandcols(v.data(), 3, v.data() + 3, 4, 1, two);
  EXPECT_EQ(std::vector<double>(v.begin() + 3, v.end()), (std::vector<double>{7, 0, 8, 9}));
  // Rows of two: a zero row between the first and the second, one at the end.
  std::vector<double> r = {1, 2, 3, 4, 0, 0, 0, 0};
  const hxint rows[4] = {1, 0, 1, 0};
  expandrows(r.data(), 2, r.data(), 4, 2, rows);
  EXPECT_EQ(r, (std::vector<double>{1, 2, 0, 0, 3, 4, 0, 0}));
}

}  // namespace
