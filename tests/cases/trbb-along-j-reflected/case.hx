c The 1-2 transition of trbb-along-j-bricks under a reflecting
c transformation (z to -z): each brick is stored with its corner layers
c exchanged, so every one keeps a positive volume (the test
c trbb.along-j-reflected reads the deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rxy ;
block 1 4;1 7;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
lrep 1 ;
endpart
block 1 4;1 13;1 3;0 3;0 6;2 3;
trbb 1 1 1 2 2 1 3;
lrep 1 ;
endpart
merge
stp 0.001
write
