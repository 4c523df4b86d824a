c With the zero tolerance 1e-6, a coordinate of 5e-7 or -4e-7 is written 0
c by the NASTRAN deck's GRID cards, as by the keyword deck of the same mesh
c beside it, for the readers' check
nastran
mof zt.bdf
ztol 1e-6
lsdymats 1 1 struct e 2e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 5e-7 1 ; -4e-7 1 ; 0 1 ;
endpart
merge
write
lsdyna keyword
mof zt.k
write
end
