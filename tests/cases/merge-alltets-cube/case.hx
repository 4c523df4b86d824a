c "alltets" on a cube of 2 x 2 x 2 bricks without a merge: 40 tetrahedra
c on its 27 nodes, in the deck as LS-DYNA tetrahedra
lsdyna keyword
mof cube.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
alltets
write
end
