c A block of 2 x 2 x 2 bricks, 2 long on each side, on rollers on its
c three faces through the origin, written as an ABAQUS deck: the title
c line of 80 columns, nine digits, node numbers from 1001, one elastic
c material and its solid section, a pressure on the top faces (set P0001)
c in step 1 and a force on the top corner (set C0001) in step 2, each with
c a node print request. CalculiX runs the deck (the test abaqus.block):
c the top moves p L / E = 2.5 x 2 / 1000 down in step 1.
abaqus
mof block.inp
title Hexmaker block on rollers
ndigits 9
offset nodes 1000 ;
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
b 1 1 1 1 3 3 dx 1 ;
b 1 1 1 3 1 3 dy 1 ;
pr 1 1 3 3 3 3 1 2.5
fc 3 3 3 3 3 3 2 1.0 0 0 -1
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
abstep 2 static 0.1 1 ;
  abcload blc 2 fc
  ndataf freq 1 namens PART1 u rf ;
;
write
end
