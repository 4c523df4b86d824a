c The master finer by 3 along k on a face of constant j: the first part
c has 19 nodes along k, the second 7, joined on the first part's high j
c face; the transition bricks lie in the second part's first element layer
c and are refined along the face's second direction (k).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 19;0 3;0 2;0 6;
bb 1 2 1 2 2 2 3;
endpart
block 1 4;1 3;1 7;0 3;2 4;0 6;
trbb 1 1 1 2 1 2 3;
endpart
merge
stp 0.001
write
