c The segments of a keyword deck's 20-node brick, each begun at another
c corner of its face, read and written back as given: they are the faces of
c the brick (its ABAQUS surface names them), which the read matched with
c its 8-node solids alone (the three were one segment of no element, the
c others lost). A pressure of 2.5 on the set of the top alone, the bottom
c fixed, E 1000 and no Poisson effect: CalculiX moves the top down by
c 2.5 / 1000 (abaqus.lsdyna-read-segment-corners-h20); the pressure had no
c face before, and nothing moved.
quadratic
readmesh lsdyna q.k endpart
abaqmats 1 aqelas aqelis 1000.0 0.0 ; ; ;
merge
pr fset 2 1 2.5
lsdyna keyword
mof out.k
write
abaqus
mof out.inp
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf namens PART1 u ;
;
write
end
