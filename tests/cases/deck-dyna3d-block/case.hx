c A block of 2 x 2 x 2 bricks with one elastic material, the face x = 0
c fixed in x and the face x = 1 fixed in every freedom, written as a
c DYNA3D deck: title card, banner, control cards #2 to #9, the material
c cards, 27 node cards with their codes and 8 solid cards
dyna3d
mof cube.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
title cube test
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 2 1 1 2 2 2 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
endpart
merge
write
end
