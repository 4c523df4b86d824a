c Two rigid body merges given with "rigbm" are both written, each under
c its own *CONSTRAINED_RIGID_BODIES line, in the order given, their
c materials defined; a merge of a material the model does not define
c (5 and 9) is left out, and said
lsdyna keyword
mof merges.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct e 2.1e11 pr 0.3 rho 7800 ;
rigbm 2 3
rigbm 4 5
rigbm 5 9
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
