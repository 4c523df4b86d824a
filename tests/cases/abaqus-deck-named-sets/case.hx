c A block of 2 x 2 x 2 bricks on rollers under a pressure of 2.5 on its
c top, with named sets written as an ABAQUS deck: the nodes of the face
c x = 0 (left), the bricks of the top layer (upper), the top faces (top,
c faces S2) and those of x = 2 (side, faces S4), and a set with the top
c faces and the bricks' faces x = 0 of the lower layer (mixed, S6). The
c step prints the displacements of the named node set. A name keeps its
c case in the deck, and names the same set in any case (MIXED, then
c mixed). CalculiX runs it (the test abaqus.named-sets): the top moves
c p L / E = 0.005 down.
abaqus
mof named.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
b 1 1 1 1 3 3 dx 1 ;
b 1 1 1 3 1 3 dy 1 ;
pr 1 1 3 3 3 3 1 2.5
nset 1 1 1 1 3 3 or Left
eset 1 1 2 3 3 3 or UPPER
fset 1 1 3 3 3 3 or Top
fset 3 1 1 3 3 3 or side
fset 1 1 3 3 3 3 or MIXED
fset 1 1 1 1 3 2 or mixed
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens Left u rf ;
;
write
end
