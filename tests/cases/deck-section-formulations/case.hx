c The solid formulation of each material's section: none given writes
c the default (1), "cflf" the formulation 0, "i8b" 2, kept by a second
c definition of the material that gives none; a thick shell without one
c takes 1 and a shell 0
lsdyna keyword
mof forms.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct elfob cflf e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct elfob i8b e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct e 2.0e11 ;
lsdymats 4 1 struct tshe e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
