c Constant-i faces whose transitions are refused before the part is
c touched: each part keeps its own element layer and its nodes on the face
c (8 bricks a part, the merge joining none of the masters' nodes). A face
c finer than its master along j and coarser along k fits no case, and a
c ratio of 4 is refused by the driver.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
c The masters: 7 x 3 nodes (interface 3), 9 x 9 (4).
block 1 2;1 7;1 3;0 1;20 22;0 2;
bb 2 1 1 2 2 2 3;
endpart
block 1 2;1 9;1 9;0 1;30 32;0 2;
bb 2 1 1 2 2 2 4;
endpart
c 3 against 7 nodes along j, 7 against 3 along k: no case.
block 1 3;1 3;1 7;1 3;20 22;0 2;
trbb 1 1 1 1 2 2 3 sw;
endpart
c 3 against 9 along j and k: a ratio of 4.
block 1 3;1 3;1 3;1 3;30 32;0 2;
trbb 1 1 1 1 2 2 4 sw;
endpart
merge
