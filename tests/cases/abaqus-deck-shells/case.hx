c A plate of 2 x 2 shells of thickness 0.1, clamped at x = 0, written as
c an ABAQUS deck: one section, *SHELL GENERAL SECTION of the set SS1M1,
c and the S4 elements of the material's shells ("aqeltyp s"); the
c corner at (2, 2) drawn onto (2, 1) makes the last shell a triangle, S3
c under a card of its own. The force on the three nodes of the edge at
c x = 2 forms one node set, C0001, of the two deck nodes left there.
c CalculiX runs the deck (the test abaqus.shells, with *SHELL SECTION for
c the general section, which it does not read): the reactions at x = 0
c balance the two forces.
abaqus
mof shells.inp
abaqmats 1 aqeltyp s aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
th 1 1 1 3 3 1 0.1
b 1 1 1 1 3 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
pb 3 3 1 3 3 1 y 1
fc 3 1 1 3 3 1 1 1.0 0 0 -1
endpart
merge
stp 0.0001
abstep 1 static 0.1 1 ;
  abcload blc 1 fc
  ndataf freq 99 namens PART1 u rf ;
;
write
end
