c The brick of in.bdf held at its bottom z = 0 under the forces of its
c FORCE entries, solved.
readmesh nastran in.bdf endpart
merge
sd 1 plan 0 0 0 0 0 1
nset bottom = surf 1 0.01
b nset bottom dx 1 dy 1 dz 1 ;
abaqus
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abstep 1 static 1 1 ; abcload blc 1 fc ndataf freq 1 namens bottom rf ; ;
mof solve.inp
write
end
