c a lattice on a sphere of radius 90 inside a three-point curve drawn far
c inside the sphere: no lattice line meets the curve, and the rings wrapped
c round the sphere some five times up to the grid's edge, 530,000 nodes past
c 10 s; they now stop beyond the farthest point of the curve's feet
sd 1 sphe 0 0 0 90
curd 1 lp3
4.0000 0.0000 9.1652
-3.4641 2.0000 9.1652
-2.0000 -3.4641 9.1652
; ;
lattice 2 0 0 1 10 0 0 10 1 0 0 1 1.0 0
