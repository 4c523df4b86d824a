c The two groups cell by cell ("alt" from the second group, "sw alt" from
c the first) on linear faces of constant j and k, each pair of blocks
c 6 x 5 x 6 across j or 6 x 6 x 5 across k (the part 3 deep, the master
c 2), ten apart along x, in this order. Across j: 3 by 2 "alt" the part
c finer at its low j face, 2 by 3 "sw alt" the master finer at the high j
c face, 2 by 2 "alt" the master finer at the high j face, 3 by 3 "sw alt"
c the part finer at the high j face. Across k: 3 by 2 "sw alt" the master
c finer at the low k face, 2 by 3 "alt" the part finer at the high k face,
c 2 by 2 "sw alt" the part finer at the low k face, 3 by 3 "alt" the
c master finer at the high k face. Where cells of the two groups meet they
c share their nodes, and each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 2;1 3;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 7;1 3;1 5;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 alt;
endpart
block 1 5;1 2;1 7;10 16;3 5;0 6;
bb 1 1 1 2 1 2 2;
endpart
block 1 3;1 3;1 3;10 16;0 3;0 6;
trbb 1 2 1 2 2 2 2 sw alt;
endpart
block 1 5;1 2;1 5;20 26;3 5;0 6;
bb 1 1 1 2 1 2 3;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 2 1 2 2 2 3 alt;
endpart
block 1 3;1 2;1 3;30 36;3 5;0 6;
bb 1 1 1 2 1 2 4;
endpart
block 1 7;1 3;1 7;30 36;0 3;0 6;
trbb 1 2 1 2 2 2 4 sw alt;
endpart
block 1 7;1 5;1 2;40 46;0 6;-2 0;
bb 1 1 2 2 2 2 5;
endpart
block 1 3;1 3;1 3;40 46;0 6;0 3;
trbb 1 1 1 2 2 1 5 sw alt;
endpart
block 1 3;1 3;1 2;50 56;0 6;3 5;
bb 1 1 1 2 2 1 6;
endpart
block 1 5;1 7;1 3;50 56;0 6;0 3;
trbb 1 1 2 2 2 2 6 alt;
endpart
block 1 3;1 3;1 2;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
endpart
block 1 5;1 5;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7 sw alt;
endpart
block 1 7;1 7;1 2;70 76;0 6;3 5;
bb 1 1 1 2 2 1 8;
endpart
block 1 3;1 3;1 3;70 76;0 6;0 3;
trbb 1 1 2 2 2 2 8 alt;
endpart
merge
stp 0.001
write
