c Faces whose counts differ both ways: 2 by 2 with no option is made
c (trfg2d); 3 by 3 with the master finer along one direction only fits no
c case and keeps the block's own element layer; a 3 by 4 face is refused
c by the driver with its warning.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
c Masters: a top of 4 x 3 nodes (interface 1), 5 x 5 (2), 4 x 7 (3).
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 1;
endpart
block 1 5;1 5;1 2;10 14;0 4;0 2;
bb 1 1 2 2 2 2 2;
endpart
block 1 4;1 7;1 2;20 26;0 6;0 2;
bb 1 1 2 2 2 2 3;
endpart
c 2 by 2.
block 1 9;1 9;1 3;10 14;0 4;2 3;
trbb 1 1 1 2 2 1 2;
endpart
c 3 by 3 with the master finer along j.
block 1 10;1 3;1 3;20 26;0 6;2 3;
trbb 1 1 1 2 2 1 3;
endpart
c 3 by 4.
block 1 10;1 9;1 3;0 6;0 4;2 3;
trbb 1 1 1 2 2 1 1;
endpart
merge
write
