c The bricks of n11-pload4-solid.bdf held at their bottom z = 0 and
c solved: the reactions hold the pressures the deck's ABAQUS deck keeps.
readmesh nastran n11-pload4-solid.bdf endpart
merge
sd 1 plan 0 0 0 0 0 1
nset bottom = surf 1 0.01
b nset bottom dx 1 dy 1 dz 1 ;
abaqus
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abstep 1 static 1 1 ; abdload blc 1 pr ndataf freq 1 namens bottom rf ; ;
mof solve.inp
write
end
