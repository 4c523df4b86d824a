c A quadratic part of 9 nodes along j on a master face of 5: a 1-2
c transition refined along the face's second direction, which the driver
c accepts; its quadratic elements are not built yet, so every node word it
c marked is given back, the part keeps its own element layer and the deck
c has both parts' nodes and 20-node bricks, unmerged.
lsdyna keyword
quadrati
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 1 1 2 2 2 2 3;
endpart
inttr 0.4
block 1 7;1 9;1 3;0 6;0 4;2 3;
trbb 1 1 1 2 2 1 3;
endpart
merge
write
