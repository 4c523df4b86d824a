c A linear 3 by 2 face transition cell by cell ("alt") on rollers under a
c part split along i at x = 2, two thirds into the face's first cell (one
c coarse element): each block builds its part of that cell, and the nodes
c on the cell's far side (x = 3), where the next cell is of the other
c group, are shared with it by their index position although the first
c block's range does not reach that side. The master is 12 x 4 x 1 (z -1
c to 0), the part 12 x 4 x 2 above it; held at the bottom along z and on
c the low x and y faces, a pressure of 2.5 on the top, so CalculiX finds
c the uniform strain everywhere (the test trbb.face-alt-split-in-cell-patch);
c the keyword deck of the same mesh goes through the transition check.
abaqus
mof trans.inp
title Hexmaker linear face transition cell by cell under a part split inside a cell
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 1 0 0 1 1 ;
block 1 5 ; 1 3 ; 1 2 ; 0 12 ; 0 4 ; -1 0 ;
bb 1 1 2 2 2 2 1;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
endpart
block 1 3 13 ; 1 5 ; 1 3 ; 0 2 12 ; 0 4 ; 0 2 ;
trbb 1 1 1 3 2 1 1 alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 3 1 2 dy 1 ;
pr 1 1 2 3 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u ;
  ndataf freq 1 namens PART1 u rf ;
;
write
lsdyna keyword
lsdymats 1 1 struct e 1000 pr 0.3 rho 7.8e-9 ;
mof trans.k
write
end
