c a lattice on a sphere bounded by a two-point curve, one point far off the
c surface: the boundary encloses nothing, and the centre lies outside it
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 2.0000 -800.338
-2.0000 -3.4641 9.1652
; ;
lattice 2 0 0 1 90 0 0 10 1 0 0 1 1.0 0