c A plate of 2 x 2 quadratic shells of thickness 0.1, clamped at x = 0,
c written as an ABAQUS deck: one section, *SHELL GENERAL SECTION of the set
c SS1M1, and the S8R elements of the material's shells ("aqeltyp sr"),
c corners then mid-side nodes. The force on the five nodes of the edge at
c x = 2 forms one node set, C0001. CalculiX runs the deck (the test
c abaqus.shells8, with *SHELL SECTION for the general section): the
c reactions at x = 0 balance the five forces.
abaqus
mof shells8.inp
quadratic
abaqmats 1 aqeltyp sr aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
th 1 1 1 3 3 1 0.1
b 1 1 1 1 3 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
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
