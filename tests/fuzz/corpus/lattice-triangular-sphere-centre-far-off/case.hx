c a triangular lattice on a sphere of radius 10 inside a triangle near
c its top, its centre 549 above the sphere: the rows were sized from the
c centre, not from where it projects, and wrapped round the sphere past
c 20 s and 1.8 GB
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 -2.0000 9.1652
4.0000 -0.0000 9.1652
-3.4641 2.0000 9.1652
-3.4641 -2.0000 9.1652
; ;
lattice 1 0 0 1 90 0 0 549.406 1 0 0 1 1.0 0
