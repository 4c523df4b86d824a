c The column of three bricks under the two pressures of the 20-node case
c (abaqus-deck-pressure-h20), of 27-node bricks: the same sets and face
c labels, P2 on the top faces and P4 on those at x = 1, on C3D27 bricks
c (CalculiX reads no C3D27: the tests' own reader checks the bricks, the
c test abaqus.pressure-h27).
abaqus
triquadr
mof column.inp
title Hexmaker column of 27-node bricks under pressure
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 4; 0 1; 0 1; 0 3
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
pr 2 1 1 2 2 2 2 4.0
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
abstep 2 static 0.1 1 ;
  abdload blc 1 pr
  abdload blc 2 pr
  ndataf freq 1 namens PART1 u rf ;
;
write
end
