c The brick of pload4-chexa-face.bdf held at its face x = 0 and solved.
readmesh nastran pload4-chexa-face.bdf endpart
merge
sd 1 plan 0 0 0 1 0 0
nset left = surf 1 0.01
b nset left dx 1 dy 1 dz 1 ;
abaqus
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abstep 1 static 1 1 ; abdload blc 1 pr ndataf freq 1 namens left rf ; ;
mof solve.inp
write
end
