c a lattice on a sphere of radius 10 bounded by a two-point curve, its
c centre 549 below the sphere: the rings were sized from the centre, not
c from where it projects, and wrapped round the sphere for minutes and
c gigabytes; a boundary that encloses nothing is now refused first
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 -2.0000 9.1652
4.0000 -0.0000 9.1652
; ;
lattice 2 0 0 1 90 0 0 -549.406 1 0 0 1 1.0 0
