c A traction ("tract") and a general surface load ("dsload") on a face
c set that holds no face (lb1 5 names no brick of the mesh), beside a pull
c of 0.25 along z on each corner of the top of a unit brick on rollers:
c the ABAQUS deck writes no *DSLOAD of the set, which has no *SURFACE
c card, and says that each load is not written (the build before wrote a
c *DSLOAD of the undefined surface, which CalculiX refuses); CalculiX
c solves the deck, the brick in the uniform strain of the pull
c (abaqus.empty-face-set-load-solved).
abaqus
mof e.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
lcd 2 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fc 1 1 2 2 2 2 2 0.25 0 0 1
endpart
merge
fset empty = lb1 5 ; ;
tract empty 2 1.5 3 4 0
dsload empty 2 p 1.0
abstep 1 static 1 1 ;
  abcload blc 2 fc
  abdload blc 2 tr
  abdload blc 2 ge
  ndataf freq 1 namens PART1 u ;
;
write
end
