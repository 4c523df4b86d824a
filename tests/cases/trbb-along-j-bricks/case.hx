c A part of 13 nodes along j on a master face of 7: the 1-2 transition is
c refined along the face's second direction and takes the element layer of
c the part's low k face, 6 bricks to each cell of two coarse intervals, with
c a middle layer at 0.4 of the way from the coarse face ("inttr"); after the
c merge the parts meet node to node: 224 nodes, 36 + 36 + 54 bricks (the
c test trbb.along-j-bricks reads the deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 7;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
endpart
inttr 0.4
block 1 4;1 13;1 3;0 3;0 6;2 3;
trbb 1 1 1 2 2 1 3;
endpart
merge
stp 0.001
write
