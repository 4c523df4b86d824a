c Two sides on one face of constant i: the first, against a master of 9 x
c 3 nodes (interface 3, far off), is finer than its master along k and
c coarser along j, which no face transition takes, and is refused with its
c face; the face stays free, so the second, against a master of 3 x 3
c beside it (interface 4), makes its 2 by 3 transition there (the test
c trbb.face-i-refused-then-made reads the deck: 80 bricks, 171 nodes).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2;1 9;1 3;0 1;20 24;0 6;
bb 2 1 1 2 2 2 3;
endpart
block 1 2;1 3;1 3;0 1;0 4;0 6;
bb 2 1 1 2 2 2 4;
endpart
block 1 3;1 5;1 7;1 3;0 4;0 6;
trbb 1 1 1 1 2 2 3;
trbb 1 1 1 1 2 2 4;
endpart
merge
stp 0.001
write
