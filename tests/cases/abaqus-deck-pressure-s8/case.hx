c A plate of 2 x 2 quadratic shells of thickness 0.1, clamped at x = 0,
c under a pressure of 0.5 written as an ABAQUS deck: the four S8R
c shells in the pressure set P0001 with the shells' label P. CalculiX
c runs the deck (the test abaqus.pressure-s8): the clamped edge holds
c the load of 2 less what its own nodes take of it, 2 x (1/3 - 2/12) x
c 0.5 (the mid-side node's third and the two corners' negative twelfths
c of each edge shell's load), the pressure pushing the shells against the
c normal of their corners (-z), as the keyword deck's: the label P of
c -0.5, which CalculiX takes along the shells' normal.
abaqus
mof shells8.inp
quadratic
abaqmats 1 aqeltyp sr aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
th 1 1 1 3 3 1 0.1
b 1 1 1 1 3 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
pr 1 1 1 3 3 1 1 0.5
endpart
merge
stp 0.0001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 99 namens PART1 u rf ;
;
write
end
