c "alltets" splits only what is still a brick: a second one on the 40
c tetrahedra of a cube of 2 x 2 x 2 bricks warns and changes nothing; after
c a later part of one brick it splits that brick alone and the cube's
c tetrahedra stay as they were
lsdyna keyword
mof again.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
alltets
alltets
info
control
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
endpart
merge
alltets
info
alltets
write
end
