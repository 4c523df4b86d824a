c A sphere written by "wrsd" to a node file and a polygon file, read back by
c "readmesh" "viewpoint" as a part of shells (material 2, the one after the
c highest, for its label) and written as a keyword deck: the file's 121
c nodes and 100 polygons are the deck's nodes and shells.
getol 100
sd 1 sp 0 0 0 2
wrsd ball.nod ball.ele 1 ;
lsdyna keyword
mof ball.k
readmesh viewpoint ball.nod ball.ele
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
