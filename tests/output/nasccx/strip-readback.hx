c The strip's NASTRAN deck read back and written as ABAQUS: the material
c given again, held at x = 0 through a node set, the FORCE cards read.
readmesh nastran strip.bdf
endpart
merge
sd 1 plan 0 0 0 1 0 0
nset root = surf 1 1e-6
b nset root dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 2.0567891e11 0.0 ; ; ;
abstep 1 static 1 1 ;
  abcload blc 1 fc
;
mof readback.inp
write
end
