c B7: the road of the conditions: the unit cube as N x N x N hexahedra held at
c its base, a pressure on its top, and a node, a face and an element set made
c at " merge>" by surfaces, written as the LS-DYNA keyword deck, the ABAQUS
c deck of a static step and the NASTRAN deck (N = %n, set by the caller as
c bench/compare-gmsh sets it).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
b 1 1 1 2 2 1 dx 1 dy 1 dz 1 ;
pr 1 1 2 2 2 2 1 1.2345678e6
endpart
merge
t 1e-6
sd 1 plan 0 0 0 0 0 1
sd 2 plan 0 0 1 0 0 1
nset base = surf 1 0.001
fset top = surf 2 0.001 4
eset low = surf 1 0.001 4
mof cond.k
write
abaqus
abaqmats 1 aqeltyp c3d aqdens 7800 aqelas aqelis 2.1e11 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 1 pr
;
mof cond.inp
write
nastran
nastmats 1 1 e 2.1e11 nu 0.3 rho 7800 psolid ;
mof cond.bdf
write
end
