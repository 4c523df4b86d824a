c a rigid body merge of slave material 10**300: the keyword deck wrote
c 9223372036854775807 in *CONSTRAINED_RIGID_BODIES
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
rigbm 2 [10**300]
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
