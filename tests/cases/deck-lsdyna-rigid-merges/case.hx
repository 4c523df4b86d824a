c Two rigid body merges given with "rigbm" are both written, each under
c its own *CONSTRAINED_RIGID_BODIES line, in the order given
lsdyna keyword
mof merges.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
rigbm 2 3
rigbm 4 5
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
