c Hexmaker example: a steel base plate with an aluminium block on it,
c written as an LS-DYNA keyword deck (block.k, in the directory hx runs in).
c
c The deck and its name, the run's end time and the two materials.
lsdyna keyword
mof block.k
endtim 1e-3
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 7.0e10 pr 0.33 rho 2700 ;
c The plate: 0.2 x 0.1 x 0.02 m in 20 x 10 x 2 bricks of material 1.
block 1 21 ; 1 11 ; 1 3 ; 0 0.2 ; 0 0.1 ; 0 0.02 ;
mate 1
title Hexmaker example: a block on a plate
endpart
c The block: 0.06 x 0.06 x 0.04 m on the middle of the plate, in 6 x 6 x 4
c bricks of material 2; its bottom face meets the plate's nodes.
block 1 7 ; 1 7 ; 1 5 ; 0.07 0.13 ; 0.02 0.08 ; 0.02 0.06 ;
mate 2
endpart
c Merge the nodes that the two parts share, and write the deck: "merge" alone
c joins no node, the tolerance "stp" joins those of two parts nearer than it.
merge
stp 1e-6
write
end
