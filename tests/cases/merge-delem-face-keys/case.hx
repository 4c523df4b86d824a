c "delem" on three bricks stacked in z, and the first set of each kind: the
c node set of the layers z = 0 and z = 1, the element set of bricks 2 and 3,
c and two face sets of the face z = 1 between bricks 1 and 2, each face
c keyed by both bricks, in one order in "below" (side 0) and in the other
c in "above" (side 1). When brick 1 goes, the node set keeps the layer
c z = 1, the element set names the bricks by their new numbers 1 and 2,
c and the face stays in both face sets, keyed by the brick that was 2; when
c that brick goes too, the node set is empty, the element set holds brick
c 1 (the brick that was 3), and no brick holds the face: both face sets
c lose it.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2 3 4; 0 1; 0 1; 0 1 2 3
nset 1 1 1 2 2 2 or low
fset 1 1 2 2 2 2 0 or below
fset 1 1 2 2 2 2 1 or above
endpart
merge
eset upper = lb 2 3 ; ;
delem lb 1 ;
mof one.k
write
delem lb 1 ;
mof two.k
write
end
