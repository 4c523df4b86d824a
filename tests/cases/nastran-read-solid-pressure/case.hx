c A PLOAD4 on the face x = 1 of a unit CHEXA (G1 and G34 the face's
c diagonal corners) read as the face's pressure of 5 into the brick: the
c brick on rollers at x = 0, y = 0 and z = 0, written as an ABAQUS deck,
c which CalculiX solves (the face moves p L / E = 5 / 2.1e11 inward, the
c test nastran.read-solid-pressure-solved), and as a NASTRAN deck again,
c whose PLOAD4 names the same face, read by meshio and gmsh beside the
c keyword deck of the brick (the test nastran.readers).
readmesh nastran pload4-chexa-face.bdf
endpart
merge
stp 0.001
sd 1 plan 0 0 0 1 0 0
sd 2 plan 0 0 0 0 1 0
sd 3 plan 0 0 0 0 0 1
nset xsym = surf 1 0.01
nset ysym = surf 2 0.01
nset foot = surf 3 0.01
b nset xsym dx 1 ;
b nset ysym dy 1 ;
b nset foot dz 1 ;
abaqus
abaqmats 1 aqeltyp c3d aqdens 7.85e3 aqelas aqelis 2.1e11 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 9 pr
  ndataf freq 1 namens PART1 u ;
;
mof brick.inp
write
nastran
nastmats 1 1 e 2.1e11 nu 0.3 rho 7850 psolid ;
mof brick.bdf
write
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7850 ;
mof brick.k
write
end
