c a square lattice of edge 1 in a square of half-width 2.5 with 1000
c intermediate nodes an edge: the node bound counted the edges' nodes, some
c 130,000, not the 16 million of the faces the quad mesher fills with them
c (each face 4004 boundary points), and the fill ran past 10 s
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ; ;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 1000
endpart
