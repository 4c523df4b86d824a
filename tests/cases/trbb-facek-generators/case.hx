c The linear face transitions not yet run elsewhere on faces of constant
c k, each pair of blocks 6 x 6 x 5 (the part 3 deep along k, the master
c 2), ten apart along x: with "sw" 2 by 3 (trfg1c) the part finer at its
c high k face and the master finer at the low k face, 2 by 2 (trfg1d) the
c master finer at the low k face; with no option 3 by 2 (trfg2b) the part
c finer at the low k face, 2 by 3 (trfg2c) the master finer at the high k
c face, 2 by 2 (trfg2d) the part finer at the high k face and 3 by 3
c (trfg2a) the master finer at the low k face. Each face meets its master
c node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 3;1 2;0 6;0 6;3 5;
bb 1 1 1 2 2 1 1;
endpart
block 1 5;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 2 2 2 2 1 sw;
endpart
block 1 5;1 5;1 2;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2 sw;
endpart
block 1 3;1 3;1 2;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
endpart
block 1 7;1 5;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3;
endpart
block 1 5;1 7;1 2;30 36;0 6;3 5;
bb 1 1 1 2 2 1 4;
endpart
block 1 3;1 3;1 3;30 36;0 6;0 3;
trbb 1 1 2 2 2 2 4;
endpart
block 1 3;1 3;1 2;40 46;0 6;3 5;
bb 1 1 1 2 2 1 5;
endpart
block 1 5;1 5;1 3;40 46;0 6;0 3;
trbb 1 1 2 2 2 2 5;
endpart
block 1 5;1 7;1 2;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
endpart
block 1 3;1 3;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6 sw;
endpart
block 1 7;1 7;1 2;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
endpart
block 1 3;1 3;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7;
endpart
merge
stp 0.001
write
