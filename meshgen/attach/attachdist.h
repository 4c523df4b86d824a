// The node distribution of an edge attached to a curve: the spacing record
// of list 12 ("res", "as", "das") or distribution record of list 22 ("drs",
// "nds") that applies to the whole edge, turned into node positions, or the
// edge's default ratio; the records that lie inside an edge, each with its
// own distribution, for the piecewise placement of a spline edge.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The distribution of an edge: kind 0 the positions t(1..n); 1 one element
// thickness a (negative: the last element); 2 the first and last element
// thicknesses a and b (the zoning makes the positions).
struct Attdist {
  hxint kind = 0;
  double a = 0.0, b = 0.0;
};

// The distribution of the edge of reduced region e (one line) with n nodes
// at the node step and the default ratio r0 (> 0): the last record of list
// 22 that covers it, else the last of list 12, else the ratio r0. A record
// covers the edge when its region holds it and spans it exactly in its own
// direction, and (unless the part preview holds records back) reaches at
// least 2 node steps (3 for "das" and "drs"). t receives n positions for
// kind 0. Nothing is written for n < 2.
Attdist attachdist(const hxint e[6], hxint n, double r0, double* t);

// A record of list 12 or 22 inside an edge, with its distribution: region
// (reduced), its number of full nodes, the positions t (kind 0) and status
// (0, or that of the two-ratio or density kernel).
struct Subdist {
  hxint region[6] = {};
  hxint nf = 0;
  std::vector<double> t;
  Attdist dist;
  hxint status = 0;
};
// The records of list 12 (isspacing true) or 22 whose region lies inside the
// edge e, in list order (list-22 records of another kind are passed over).
std::vector<Subdist> subdistnext(bool isspacing, const hxint e[6]);

// Reverses t(1..n) and maps each value to 1 - t; the ends are not forced.
void revparamb(double* t, hxint n);

}  // namespace hx
