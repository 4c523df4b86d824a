c A block of 10 x 10 x 10 bricks in the unit cube, one elastic material,
c written as an LS-DYNA keyword deck with its title and termination time
lsdyna keyword
mof block.k
endtim 1e-3
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 11 ; 1 11 ; 1 11 ; 0 1 ; 0 1 ; 0 1 ;
title Hexmaker block of 10 x 10 x 10 bricks
endpart
merge
write
end
