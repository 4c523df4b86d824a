c A NASTRAN deck of PSOLID options that the format takes (STRESS 0, the
c stresses at the grid points, and ISOP 0, the reduced scheme), written by
c hx and read back: the build before refused its own deck (" illegal field
c in PSOLID card") at STRESS 0, which it took for no location.
nastran
nastmats 9 1 e 7e10 g 2.6e10 nu 0.33 psolid in 2 stress 0 isop 0 fctn 1 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
mate 9
endpart
merge
mof p.bdf
write
readmesh nastran p.bdf endpart
merge
abaqus
mof back.inp
write
end
