c "wrsd" of two grid surfaces of 3 x 2 points and a facet surface of a
c quadrilateral and a triangle, named out of order and twice, with an
c undefined surface, a plane never drawn and a composite among them: the
c others written in increasing number, their nodes numbered on from each
c other; then the files read back by "readmesh" "viewpoint" as one part, a
c material a surface, and written as a keyword deck.
sd 3 mesh 3 2
0 0 0  1 0 0  2 0 0
0 1 0  1 1 0  2 1 0 ;
sd 2 mesh 3 2
10 0 0  11 0 0  12 0 0
10 1 0  11 1 0  12 1 0.5 ;
vpsd 5 facet.n facet.e ;
sd 7 plan 0 0 0 0 0 1
sd 8 sds 2 3 ;
wrsd s.nod s.ele 5 3 44 7 2 3 8 ;
lsdyna keyword
mof s.k
readmesh viewpoint s.nod s.ele
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
