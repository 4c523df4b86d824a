c A block whose material is added in construction stage 1, removed in
c stage 2 and stiffened by load curve 3 from stage 1 to stage 2: the
c staged part card '1,1,2' and the stiffening card '1,3,,1,2' with its
c empty third field; no control card or stage table without "staged"
lsdyna keyword
mof staged.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 cstage 1 2 stagstif 3 1 2 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
