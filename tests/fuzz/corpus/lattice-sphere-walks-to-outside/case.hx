c a lattice on a sphere from a centre beside a two-point curve: it wraps the
c sphere, and each walk that ended at a node outside the lattice's inside
c ran some 45,000 steps first, again from every start along it. The curve
c encloses nothing: the centre lies outside the region
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 -2.0000 9.1652
4.0000 -0.0000 9.1652
; ;
lattice 2 0 0 1 90 0 10 0 1 0 0 1 1.0 0
