c The linear face transitions not yet run elsewhere on faces of constant
c j, each pair of blocks 6 x 5 x 6 (the part 3 deep along j, the master
c 2), ten apart along x: 2 by 3 with "sw" (trfg1c) the part finer at its
c high j face; 2 by 2 with "sw" (trfg1d) the master finer at the low j
c face and the part finer at the low j face; with no option 3 by 2
c (trfg2b) the part finer at the low j face, 2 by 3 (trfg2c) the master
c finer at the high j face, 2 by 2 (trfg2d) the part finer at the high j
c face. Each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 2;1 3;0 6;3 5;0 6;
bb 1 1 1 2 1 2 1;
endpart
block 1 5;1 3;1 7;0 6;0 3;0 6;
trbb 1 2 1 2 2 2 1 sw;
endpart
block 1 5;1 2;1 5;10 16;-2 0;0 6;
bb 1 2 1 2 2 2 2;
endpart
block 1 3;1 3;1 3;10 16;0 3;0 6;
trbb 1 1 1 2 1 2 2 sw;
endpart
block 1 3;1 2;1 3;20 26;-2 0;0 6;
bb 1 2 1 2 2 2 3;
endpart
block 1 7;1 3;1 5;20 26;0 3;0 6;
trbb 1 1 1 2 1 2 3;
endpart
block 1 5;1 2;1 7;30 36;3 5;0 6;
bb 1 1 1 2 1 2 4;
endpart
block 1 3;1 3;1 3;30 36;0 3;0 6;
trbb 1 2 1 2 2 2 4;
endpart
block 1 3;1 2;1 3;40 46;3 5;0 6;
bb 1 1 1 2 1 2 5;
endpart
block 1 5;1 3;1 5;40 46;0 3;0 6;
trbb 1 2 1 2 2 2 5;
endpart
block 1 3;1 2;1 3;50 56;-2 0;0 6;
bb 1 2 1 2 2 2 6;
endpart
block 1 5;1 3;1 5;50 56;0 3;0 6;
trbb 1 1 1 2 1 2 6 sw;
endpart
merge
stp 0.001
write
