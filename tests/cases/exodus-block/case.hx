c A block of 2 x 2 x 2 bricks of material 7 as an EXODUS II file: one
c block (id 1, HEX, its property "Material 1 (1) HEX": the block number,
c not the material's), the node set "left" of the face x = 0 (9 nodes),
c the face sets "top" (4 sides) and "side" (the bricks' faces x = 2, 4
c sides) and the pressure sets of load curves 3 and 1, in order of first
c appearance, named "Pressure Set 3" (the side faces) and "Pressure Set 1"
c (the top). A coordinate within the zero tolerance is written as 0.
exodusii
mof block.exo
title EXODUS II block of eight bricks
ztol 1e-6
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
mate 7
pb 1 1 1 1 1 1 x 1e-9
nset 1 1 1 1 3 3 or left
fset 1 1 3 3 3 3 or top
fset 3 1 1 3 3 3 or side
pr 3 1 1 3 3 3 3 2.0
pr 1 1 3 3 3 3 1 2.5
endpart
merge
write
end
