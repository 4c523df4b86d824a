c The material section: material 7 ("nastmats" 7) with E, NU and RHO (MAT1
c of four fields on two lines) and a PSOLID; material 9 ("nastmats" 9) with
c E, G and NU (a full first line, then a line holding only "*"), a PSOLID
c with its integration network, stress output location 1, integration
c scheme 3 and fluid flag, and a plastic MATS1; material
c 4 of the LS-DYNA command is skipped with a warning. The elements of
c materials 7 and 9 name the properties 7 and 9; those of materials 1 and
c 4, which got no PSOLID, are counted in one warning. The keyword deck
c writes none of the NASTRAN materials: the elements of 7 and 9 have no
c LS-DYNA material, as those of 1.
nastran
mof mats.bdf
nastmats 7 1 e 2e11 nu 0.3 rho 7800 psolid ;
nastmats 9 1 e 7e10 g 2.6e10 nu 0.33 plastic tid 4 hslope 1e9 psolid in 2 stress 1 isop 3 fctn 1 ;
lsdymats 4 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
mate 7
endpart
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
mate 9
endpart
block 1 2 ; 1 2 ; 1 2 ; 6 7 ; 0 1 ; 0 1 ;
mate 4
endpart
merge
write
lsdyna keyword
mof mats.k
write
end
