c A quadratic part of 8 elements along j on a master face of 4: a 1-2
c transition of 20-node bricks refined along the face's second direction,
c the part's other element layer its own, merged node to node with the
c master part.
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
stp 0.001
write
