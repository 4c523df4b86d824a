c A square lattice on a plane whose boundary face beside a crossing 0.003
c from a node was a sliver: with a point on each edge it could not be filled
c through its edge's points without a straight corner, and was refused. The
c node's row and column meet the boundary beyond it within two thousandths
c of an edge of each other: the node lies there, and no face is a sliver.
lsdyna keyword
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
0.9807852804032304 0.19509032201612825 0
6.123233995736766e-17 1.0 0
-0.1950903220161282 0.9807852804032304 0
-0.9807852804032304 -0.19509032201612836 0
-0.8314696123025455 -0.555570233019602 0
-1.8369701987210297e-16 -1.0 0
; ;
lattice 2 0 0 1 22.5 0.5 0.5 0.0 0.5834848765353066 -0.5279439907531502 0.7821505039526468 1 0.8 1
endpart
merge
write