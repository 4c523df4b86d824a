c A column of three 20-node bricks, 1 x 1 x 3, on rollers on its three
c faces through the origin, written as an ABAQUS deck: a pressure of 2.5
c on its top faces in step 1 and one of 4.0 on its faces at x = 1 in
c step 2, which lists both, each in a set of the quadratic bricks' faces
c with the face's label. CalculiX runs the deck (the test
c abaqus.pressure-h20): the top moves p L / E = 2.5 x 3 / 1000 down in
c step 1, the side at x = 1 then (-4.0 + 0.3 x 2.5) / 1000 in step 2, the
c pressures adding up.
abaqus
quadrati
mof column.inp
title Hexmaker column of 20-node bricks under pressure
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
