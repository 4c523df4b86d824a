c A REFLEQS deck and its grid file: the size of the block, the user
c parameters (iuserx is no user parameter), a porosity with its comment,
c a volume porosity with walls and temperature, a source, an initial zone,
c three regions (the east one on the cells below it) and their sets; the
c grid file takes the first free number, grid.000, then grid.001 at the
c second "write", and stands in the folder of the output file's name
title a REFLEQS test
refleqs
para iuser12 7 ruser3 2.5 iuserx 4;
block 1 5 11; 1 3 6; 1 2 4; 0 1 2; 0 1 2; 0 1 2
reg 3 1 1 3 3 3 e w
reg 1 1 1 1 3 3 w p
reg 1 1 3 3 3 3 h s
por 2 1 1 2 3 3 0.5 "a baffle" w
por 1 1 1 2 2 2 0.25 vt 300
setsor 1 1 1 2 2 2 nvh 1.5 2.5
inizone 1 1 1 3 3 3 nvu va
endpart
merge
write
write
mof out/blocks.ref
write
end
