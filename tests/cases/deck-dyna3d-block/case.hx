c A block of 2 x 2 x 2 bricks with one elastic material, the face x = 0
c fixed in x and the face x = 2 fixed in every freedom, a force on the
c nine top nodes and a pressure on the four top faces, written as a DYNA3D
c deck: title card, banner, control cards #2 to #9, the material cards, 27
c node cards with their codes, 8 solid cards, load curves 1 to 3 (2 never
c given points: the ramp, warned of), 9 nodal loads and 4 pressure faces
dyna3d
mof cube.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
lcd 3 0 0 1 2 ;
title cube test
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 1 3 3 dx 1 ;
b 3 1 1 3 3 3 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 1 1 3 3 3 3 1 5.0 0 0 1
fset 1 1 3 3 3 3 or top
endpart
merge
pr top 3 2.5
write
end
