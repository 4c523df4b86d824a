c a lattice on a sphere cap whose lines meet at the pole, where the
c sphere's surface is a fan of triangles narrower than the cut's tolerance:
c the walk along an outline into the pole stopped short of its end's element
c and the trim found a cut point on no edge of its element (Internal Error 5,
c three faces left without shells); the shells of the faces about the pole
c then folded over one another with NORMAL TERMINATION: they are refused
sd 1 sphe 0 0 0 10
curd 1 lp3
-3.4641 2.0000 9.1652
-0.0000 -4.0000 9.1652
4.0000 -0.0000 9.1652
; ;
lattice 2 0 0 1 90 0 0 10 1 0 0 1 1.0 1.0
endpart