c Faces of constant k at the high end of their parts: a part of 10 x 7
c nodes under a master face of 4 x 3 (the part finer, 3 by 3), and a part
c of 4 x 5 under a master of 10 x 9 (the master finer, 3 by 2).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;5 7;
bb 1 1 1 2 2 1 1;
endpart
block 1 10;1 9;1 2;10 16;0 4;5 7;
bb 1 1 1 2 2 1 2;
endpart
block 1 10;1 7;1 4;0 6;0 4;2 5;
trbb 1 1 2 2 2 2 1 sw;
endpart
block 1 4;1 5;1 4;10 16;0 4;2 5;
trbb 1 1 2 2 2 2 2 sw;
endpart
merge
stp 0.001
write
