c a construction stage beyond the integers: the keyword deck rounded it
c into its I10 field as -9223372036854775808
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 cstage 1 18446744073709551616 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
