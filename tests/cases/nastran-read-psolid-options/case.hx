c A NASTRAN deck of PSOLID options that the format takes (STRESS 0, the
c stresses at the grid points, and ISOP 0, the reduced scheme), written by
c hx and read back: the build before refused its own deck (" illegal field
c in PSOLID card") at STRESS 0, which it took for no location. A second
c material's ISOP 3 and IN 5 are no options of the card, which NASTRAN
c refuses: the NASTRAN deck, and the NE/NASTRAN deck of the same material,
c write them as the unset fields and say so, where the build before wrote
c them as given (and refused its own deck).
nastran
nastmats 9 1 e 7e10 g 2.6e10 nu 0.33 psolid in 2 stress 0 isop 0 fctn 1 ;
nastmats 8 1 e 2.1e11 nu 0.3 psolid in 5 stress 1 isop 3 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
mate 9
endpart
block 1 2 ; 1 2 ; 1 2 ; 3 4 ; 0 1 ; 0 1 ;
mate 8
endpart
merge
mof p.bdf
write
ne/nastr
nensmats 8 1 e 2.1e11 nu 0.3 psolid in 5 stress 1 isop 3 ;
mof p.nen
write
readmesh nastran p.bdf endpart
merge
abaqus
mof back.inp
write
end
