c hx's own DYNA3D deck (own.d3) of two blocks: the first fixed on its face
c x = 0 along x and wholly on x = 2, under forces, a prescribed velocity,
c an initial velocity and a pressure of 2.5 on its top under load curve 1;
c the second moved by a prescribed displacement ("fd", type 2 of the
c prescribed motion cards, which the reader refused " illegal parameter in
c card 213"). Read back, the deck written again is the deck read, and the
c ABAQUS deck's *DLOAD holds the pressure on the top faces (it had no
c face to name, " load case 1 FACIAL PRESSURE not defined"): CalculiX
c moves the top corner node 9 as in the deck of the model the DYNA3D deck
c was written from (the test dyna3d.read-own-pressure-solved).
readmesh dyna3d own.d3 endpart
abaqmats 1 aqelas aqelis 2.1e11 0.3 ; ; ;
abaqmats 2 aqelas aqelis 7.0e10 0.33 ; ; ;
merge
dyna3d
mof back.d3
write
abaqus
mof back.inp
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf namens PART1 u ;
;
write
end
