c Beams along the lower edge of a block of two bricks with an arbitrary
c section of four points (a rectangle 0.1 x 0.2 open on one side) and
c three segments of thickness 0.01, 0.02 and 0.03: the data line holds the
c segment count 3, the first two points and the first thickness, then one
c line for each further point with the thickness of the segment that ends
c there. CalculiX reads no arbitrary section: meshio reads the deck (the
c test abaqus.beam-arbitrary).
abaqus
mof arb.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp b3 aqelas aqelis 1000 0.3 ; ; ;
bsd 1 cstype 16 cscrv -0.05 -0.1 0.05 -0.1 0.05 0.1 -0.05 0.1 ; cssth 0.01 0.02 0.03 ; ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none 1
b 1 1 1 1 2 2 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 2 1 1 2 1 1 1 1.0 0 0 -1
endpart
merge
abstep 1 static 0.1 1 ;
  abcload blc 1 fc
  ndataf freq 99 namens PART1 u rf ;
;
write
end
