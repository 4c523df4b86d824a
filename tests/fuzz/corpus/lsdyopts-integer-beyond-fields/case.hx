c an LS-DYNA control-card integer given as 1e20 (iautf): the implicit
c card wrote 9223372036854775807 in its 10 columns
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
lsdyopts
iautf 1e20
write
end
