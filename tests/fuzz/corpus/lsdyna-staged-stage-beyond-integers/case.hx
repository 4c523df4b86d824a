c the construction stage at the start of a staged analysis given as -1e20:
c the control card wrote -9223372036854775808 in its 10 columns
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyopts
staged 0 -1e20 2 9.81 1 1 1 0 1 0.1 0 1 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
