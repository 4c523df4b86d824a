c Face transitions refused before the part is touched, one face for each
c linear generator the ratios would ask for (with "sw" the first group,
c without the second): a ratio of 4 along one direction (trfg1a, trfg2a,
c trfg2d), a coarse count even along a ratio of 2 (trfg1b, trfg2b,
c trfg1c, trfg2c, trfg1d), and a part one element thick whose low face is
c made (trfg1d) and whose high face, the element layer taken, is refused.
c Each refused part keeps its element layer: the deck is the deck of
c these commands without the refused "trbb" lines (the test
c trbb.face-generators-refused-whole makes and compares both).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
c 7 x 9 and 9 x 7 on 3 x 3: ratios 3 and 4.
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 7;1 9;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 3;1 3;1 2;10 12;0 2;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 9;1 7;1 3;10 12;0 2;1 2;
trbb 1 1 1 2 2 1 2;
endpart
c 7 x 7 on 3 x 4: 3 by 2, the coarse count along j even.
block 1 3;1 4;1 2;20 22;0 3;0 1;
bb 1 1 2 2 2 2 3;
endpart
block 1 7;1 7;1 3;20 22;0 3;1 2;
trbb 1 1 1 2 2 1 3 sw;
endpart
block 1 3;1 4;1 2;30 32;0 3;0 1;
bb 1 1 2 2 2 2 4;
endpart
block 1 7;1 7;1 3;30 32;0 3;1 2;
trbb 1 1 1 2 2 1 4;
endpart
c 7 x 4 on 4 x 2: 2 by 3, the coarse count along i even.
block 1 4;1 2;1 2;40 43;0 1;0 1;
bb 1 1 2 2 2 2 5;
endpart
block 1 7;1 4;1 3;40 43;0 1;1 2;
trbb 1 1 1 2 2 1 5 sw;
endpart
block 1 4;1 2;1 2;50 53;0 1;0 1;
bb 1 1 2 2 2 2 6;
endpart
block 1 7;1 4;1 3;50 53;0 1;1 2;
trbb 1 1 1 2 2 1 6;
endpart
c 7 x 7 on 4 x 4: 2 by 2, both coarse counts even; 5 x 9 on 3 x 3: 2 and 4.
block 1 4;1 4;1 2;60 63;0 3;0 1;
bb 1 1 2 2 2 2 7;
endpart
block 1 7;1 7;1 3;60 63;0 3;1 2;
trbb 1 1 1 2 2 1 7 sw;
endpart
block 1 3;1 3;1 2;70 72;0 2;0 1;
bb 1 1 2 2 2 2 8;
endpart
block 1 5;1 9;1 3;70 72;0 2;1 2;
trbb 1 1 1 2 2 1 8;
endpart
c 5 x 5 one element thick between two masters of 3 x 3.
block 1 3;1 3;1 2;80 82;0 2;0 1;
bb 1 1 2 2 2 2 9;
endpart
block 1 3;1 3;1 2;80 82;0 2;2 3;
bb 1 1 1 2 2 1 10;
endpart
block 1 5;1 5;1 2;80 82;0 2;1 2;
trbb 1 1 1 2 2 1 9 sw;
trbb 1 1 2 2 2 2 10 sw;
endpart
merge
stp 0.001
write
