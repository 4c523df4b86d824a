c The plate of plate.bdf simply supported at its edges (w held, and its
c corner (0, 0) and (1, 0) in the plane) under its pressure, solved.
readmesh nastran plate.bdf endpart
merge
sd 1 plan 0 0 0 1 0 0
sd 2 plan 1 0 0 1 0 0
sd 3 plan 0 0 0 0 1 0
sd 4 plan 0 1 0 0 1 0
nset edges = surf 1 0.001
nset edges or surf 2 0.001
nset edges or surf 3 0.001
nset edges or surf 4 0.001
nset corner = l 1 ;
nset corner2 = l 11 ;
b nset edges dz 1 ;
b nset corner dx 1 dy 1 ;
b nset corner2 dy 1 ;
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 2.1e11 0.3 ; ; ;
abstep 1 static 1 1 ; abdload blc 2 pr ndataf freq 1 namens edges rf ; ;
mof solve.inp
write
end
