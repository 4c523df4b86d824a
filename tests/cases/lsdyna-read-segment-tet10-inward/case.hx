c A segment turned into a 10-node tetrahedron (tet.k: *SET_SEGMENT 1, 2,
c 4, 4, whose normal points into the tet made of *ELEMENT_SOLID_TET4TOTET10),
c loaded by "pr fset 2 1 2.5": the face set keeps the segment's order, so
c that the ABAQUS deck's pressure is -2.5 on the face (LS-DYNA's rule: a
c positive pressure acts against the segment's normal) and the keyword
c deck's segment runs as given. The build before wrote the face's own
c order, the outward segment's +2.5. The nodes of the tet's upper half
c (z = 0.5 and 1) are held: CalculiX's reactions there sum to +1.25 in z,
c the load pulling the tet down (the test
c abaqus.lsdyna-read-segment-tet10-inward).
lcd 1 0 0 1 1 ;
readmesh lsdyna tet.k endpart
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
merge
sd 1 plan 0 0 0.5 0 0 1
sd 2 plan 0 0 1 0 0 1
nset held = surf 1 0.01
nset held or surf 2 0.01
b nset held dx 1 dy 1 dz 1 ;
pr fset 2 1 2.5
abaqus
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens held rf ;
;
mof tet.inp
write
lsdyna keyword
lsdymats 1 1 struct e 1000 pr 0.3 rho 1 ;
mof back.k
write
end
