c a triangular lattice of edge 0.0033 on a sphere of radius 2 inside a
c curve that winds round it, its centre the sphere's own: the rows ran
c round the sphere past the curve without end until the work space was
c full; the sphere takes no such centre, and the lattice is refused at once
sd 1 sphe 0 0 0 2
curd 1 lp3
2 0 0
0 2 0.5
-2 0 1
0 -2 1.5
2 0 0
;;
lattice 1 0 0 1 90 0 0 0 1 1 0 1 0.00333333 0
endpart
