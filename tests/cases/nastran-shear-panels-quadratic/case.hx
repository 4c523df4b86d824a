c 8-node shells of the shear panel material 3 ("pshear"): a CSHEAR holds
c four nodes, and neither NASTRAN deck has another element for a shear
c panel, so each is refused, naming the material, and none is written (the
c build before wrote CQUAD8 and CTRIA6 cards naming the PSHEAR).
quadratic
block 1 2 3 ; 1 2 ; 1 ; 4 5 6 ; 0 1 ; 0 ;
mate 3
endpart
merge
ne/nastran
nensmats 3 1 e 2.1e11 nu 0.3 rho 7800 pshear t 0.01 ;
mof panels.dat
write
nastran
nastmats 3 1 e 2.1e11 nu 0.3 rho 7800 pshear t 0.01 ;
mof panels.bdf
write
end
