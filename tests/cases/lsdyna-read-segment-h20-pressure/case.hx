c A pressure of 2.5 on the segment set of the top of a keyword deck's
c 20-node brick (begun at its third corner), its bottom fixed in the
c deck's node codes, E 1000 and no Poisson effect: CalculiX moves the top
c down by 2.5 / 1000 (abaqus.lsdyna-read-segment-h20-pressure); the read
c matched the segments with 8-node solids alone, the pressure had no face,
c and nothing moved.
quadratic
readmesh lsdyna q.k endpart
abaqmats 1 aqelas aqelis 1000.0 0.0 ; ; ;
merge
pr fset 2 1 2.5
abaqus
mof out.inp
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf namens PART1 u ;
;
write
end
