c The 3 by 3 face transition of the issue in parts reflected in the plane
c z = 0 ("lct 1 rxy", "lrep 1"): the bricks are stored with their corner
c layers exchanged, so every one stays positive (the test
c trbb.face-reflected reads the deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rxy ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
lrep 1 ;
endpart
block 1 10;1 7;1 4;0 6;0 4;2 5;
trbb 1 1 1 2 2 1 5 sw;
lrep 1 ;
endpart
merge
stp 0.001
write
