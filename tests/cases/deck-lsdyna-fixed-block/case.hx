c Two blocks of 2 x 2 x 2 bricks merged on their shared face, written as a
c fixed-format LS-DYNA deck: title card, banner, control cards #1 to #26,
c its material section (material 1 from its zero records), 45 node cards
c and 16 solid cards
lsdyna fixed
mof blocks.dyn
title two blocks
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
stp 1e-6
write
end
