c Faces of constant j and k against masters of other counts: with no
c option (trfg2a), "alt" (trfg1a and trfg2a cell by cell), 2 by 3 with
c "sw" (trfg1c) and 3 by 3 across k with "sw alt" the transitions are
c made; a face finer than its master along i and coarser along k fits no
c case and keeps its own element layer; equal counts make no transition.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
c The masters across j: 10 x 10 nodes (interfaces 1 and 6), 9 x 10 (2),
c 2 x 10 (3), 4 x 4 (4); across k, 10 x 10 (5).
block 1 10;1 2;1 10;0 3;-1 0;0 3;
bb 1 2 1 2 2 2 1;
endpart
block 1 9;1 2;1 10;10 14;-1 0;0 3;
bb 1 2 1 2 2 2 2;
endpart
block 1 2;1 2;1 10;20 23;-1 0;0 3;
bb 1 2 1 2 2 2 3;
endpart
block 1 4;1 2;1 4;30 33;-1 0;0 3;
bb 1 2 1 2 2 2 4;
endpart
block 1 10;1 10;1 2;40 43;0 3;-1 0;
bb 1 1 2 2 2 2 5;
endpart
block 1 10;1 2;1 10;50 53;-1 0;0 3;
bb 1 2 1 2 2 2 6;
endpart
c 3 by 3 across j, the master finer: no option, "alt".
block 1 4;1 4;1 4;0 3;0 3;0 3;
trbb 1 1 1 2 1 2 1;
endpart
block 1 4;1 4;1 4;50 53;0 3;0 3;
trbb 1 1 1 2 1 2 6 alt;
endpart
c 2 by 3 across j, the master finer, "sw".
block 1 5;1 4;1 4;10 14;0 3;0 3;
trbb 1 1 1 2 1 2 2 sw;
endpart
c 4 against 2 nodes along i, 4 against 10 along k: no case.
block 1 4;1 4;1 4;20 23;0 3;0 3;
trbb 1 1 1 2 1 2 3 sw;
endpart
c 4 against 4 both ways: no transition.
block 1 4;1 4;1 4;30 33;0 3;0 3;
trbb 1 1 1 2 1 2 4 sw;
endpart
c 3 by 3 across k, the master finer, "sw alt".
block 1 4;1 4;1 4;40 43;0 3;0 3;
trbb 1 1 1 2 2 1 5 sw alt;
endpart
merge
stp 0.001
write
