c PLOAD4 pressures on the faces of solids of both orders and on shells,
c read and written as a NASTRAN deck again: on a CHEXA, a CPENTA (its
c triangle by G1 alone, a quadrilateral by its diagonal) and a CTETRA (G34
c the corner off the face), linear (solids.bdf) and with their mid-side
c grids (solids20.bdf), each deck's PLOAD4 whose G1 and G34 name no face
c named as not read; a large-field PLOAD4 on a CHEXA
c (pload4-chexa-large.bdf); corner pressures 1, 2, 3, 4 on a CQUAD4, kept
c and named, and a pressure on a CQUAD8 (pload4-corner-pressures.bdf). The
c ABAQUS deck loads the same faces (P4 of the bricks, P2 and P5 of the
c wedges, P2 of the tetrahedra).
readmesh nastran solids.bdf
endpart
readmesh nastran solids20.bdf
endpart
readmesh nastran pload4-chexa-large.bdf
endpart
readmesh nastran pload4-corner-pressures.bdf
endpart
merge
nastran
mof faces.nas
write
abaqus
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
abaqmats 3 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 9 pr
  abdload blc 1 pr
;
mof faces.inp
write
end
