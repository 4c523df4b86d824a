c a lattice on a sphere from a centre 700 away, beside a two-point curve: the
c grid of 14,000 rows wrapped the sphere over and over, past 1,200 s and 17 GB
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 -2.0000 9.1652
4.0000 -0.0000 9.1652
; ;
lattice 2 0 0 1 90 0 709.323 10 1 0 0 1 1.0 0
