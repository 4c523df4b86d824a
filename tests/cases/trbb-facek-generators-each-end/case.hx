c The linear face transitions on faces of constant k at the ends and on the
c sides the other cases leave out, each pair of blocks 6 x 6 x 5 (the part 3
c deep along k, the master 2), ten apart along x, in this order: with "sw"
c 2 by 3 (trfg1c) the part finer at its low k face and the master finer at
c the high one, 2 by 2 (trfg1d) the master finer and the part finer at the
c high k face; with no option 3 by 3 (trfg2a) the part finer at the low and
c the high k face and the master finer at the high one, 3 by 2 (trfg2b) the
c master finer at the low k face, the part finer and the master finer at
c the high one, 2 by 3 (trfg2c) the part finer and the master finer at the
c low k face and the part finer at the high one, 2 by 2 (trfg2d) the part
c finer and the master finer at the low k face and the master finer at the
c high one.
c Last, 2 by 2 with "sw" (trfg1d) the part finer at the low k face.
c Each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 3;1 2;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
endpart
block 1 5;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 5;1 7;1 2;10 16;0 6;3 5;
bb 1 1 1 2 2 1 2;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 2 2 2 2 2 sw;
endpart
block 1 5;1 5;1 2;20 26;0 6;3 5;
bb 1 1 1 2 2 1 3;
endpart
block 1 3;1 3;1 3;20 26;0 6;0 3;
trbb 1 1 2 2 2 2 3 sw;
endpart
block 1 3;1 3;1 2;30 36;0 6;3 5;
bb 1 1 1 2 2 1 4;
endpart
block 1 5;1 5;1 3;30 36;0 6;0 3;
trbb 1 1 2 2 2 2 4 sw;
endpart
block 1 3;1 3;1 2;40 46;0 6;-2 0;
bb 1 1 2 2 2 2 5;
endpart
block 1 7;1 7;1 3;40 46;0 6;0 3;
trbb 1 1 1 2 2 1 5;
endpart
block 1 3;1 3;1 2;50 56;0 6;3 5;
bb 1 1 1 2 2 1 6;
endpart
block 1 7;1 7;1 3;50 56;0 6;0 3;
trbb 1 1 2 2 2 2 6;
endpart
block 1 7;1 7;1 2;60 66;0 6;3 5;
bb 1 1 1 2 2 1 7;
endpart
block 1 3;1 3;1 3;60 66;0 6;0 3;
trbb 1 1 2 2 2 2 7;
endpart
block 1 7;1 5;1 2;70 76;0 6;-2 0;
bb 1 1 2 2 2 2 8;
endpart
block 1 3;1 3;1 3;70 76;0 6;0 3;
trbb 1 1 1 2 2 1 8;
endpart
block 1 3;1 3;1 2;80 86;0 6;3 5;
bb 1 1 1 2 2 1 9;
endpart
block 1 7;1 5;1 3;80 86;0 6;0 3;
trbb 1 1 2 2 2 2 9;
endpart
block 1 7;1 5;1 2;90 96;0 6;3 5;
bb 1 1 1 2 2 1 10;
endpart
block 1 3;1 3;1 3;90 96;0 6;0 3;
trbb 1 1 2 2 2 2 10;
endpart
block 1 3;1 3;1 2;100 106;0 6;-2 0;
bb 1 1 2 2 2 2 11;
endpart
block 1 5;1 7;1 3;100 106;0 6;0 3;
trbb 1 1 1 2 2 1 11;
endpart
block 1 5;1 7;1 2;110 116;0 6;-2 0;
bb 1 1 2 2 2 2 12;
endpart
block 1 3;1 3;1 3;110 116;0 6;0 3;
trbb 1 1 1 2 2 1 12;
endpart
block 1 3;1 3;1 2;120 126;0 6;3 5;
bb 1 1 1 2 2 1 13;
endpart
block 1 5;1 7;1 3;120 126;0 6;0 3;
trbb 1 1 2 2 2 2 13;
endpart
block 1 3;1 3;1 2;130 136;0 6;-2 0;
bb 1 1 2 2 2 2 14;
endpart
block 1 5;1 5;1 3;130 136;0 6;0 3;
trbb 1 1 1 2 2 1 14;
endpart
block 1 5;1 5;1 2;140 146;0 6;-2 0;
bb 1 1 2 2 2 2 15;
endpart
block 1 3;1 3;1 3;140 146;0 6;0 3;
trbb 1 1 1 2 2 1 15;
endpart
block 1 5;1 5;1 2;150 156;0 6;3 5;
bb 1 1 1 2 2 1 16;
endpart
block 1 3;1 3;1 3;150 156;0 6;0 3;
trbb 1 1 2 2 2 2 16;
endpart
block 1 3;1 3;1 2;160 166;0 6;-2 0;
bb 1 1 2 2 2 2 17;
endpart
block 1 5;1 5;1 3;160 166;0 6;0 3;
trbb 1 1 1 2 2 1 17 sw;
endpart
merge
stp 0.001
write
