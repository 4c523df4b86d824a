c Two blocks along the refined direction that meet inside a cell of the
c 1-2 transition: the first block's fine range ends three quarters into
c its last cell, where the middle points past its end are not placed and
c the cell's remaining bricks are the second block's. The parts meet node
c to node (the test trbb.along-j-split-in-cell reads the deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 9;1 3;0 3;0 8;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 4;1 7 17;1 3;0 3;0 3 8;2 3;
trbb 1 1 1 2 3 1 3;
endpart
merge
stp 0.001
write
