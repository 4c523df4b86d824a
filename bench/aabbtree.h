// CGAL's AABB tree over a vector of triangles, the peer of the closest-point
// benchmarks (closest_point after accelerate_distance_queries).
#pragma once

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>

#include <vector>

namespace hxbench {

using K = CGAL::Simple_cartesian<double>;
using Tri = K::Triangle_3;
using Iter = std::vector<Tri>::const_iterator;
using Prim = CGAL::AABB_triangle_primitive<K, Iter>;
using Tree = CGAL::AABB_tree<CGAL::AABB_traits<K, Prim>>;

}  // namespace hxbench
