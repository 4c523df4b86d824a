c Bricks 5e-5 wide at x = 1000: seven digits would write both faces of
c each brick at "1000." and flatten it, so the node lines keep more digits.
lsdyna keyword
mof far.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 1000 1000.0001 ; 0 1 ; 0 1 ;
endpart
merge
write
end
