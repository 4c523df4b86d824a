c a triangular lattice of edge 0.0033 on a cylinder of radius 2 inside a
c curve that winds round it: the rows ran round the cylinder without
c meeting the curve and the lattice passed 2 GB in 25 s; such a curve
c bounds no region, and the lattice is refused before any row is made
sd 1 cy 0 0 0 0 0 1 2
curd 1 lp3
2 0 0
0 2 0.5
-2 0 1
0 -2 1.5
2 0 0
;;
lattice 1 0 0 1 90 0 0 0 1 1 0 1 0.00333333 0
endpart
