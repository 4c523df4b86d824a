c Two blocks of 2 x 2 x 2 bricks side by side (x 0..2 and 2..3), merged
c on their shared face, as the SAP2000 IGES file: the 45 written nodes once
c each (the nine of the shared face merged), the first block's bottom fixed
c in z and its face x = 0 in x and y with all rotations (each of its 15
c nodes a 406 and a 418 entity, its six flags in order), the sixteen bricks
c as LSO entities on the pointers of the merged nodes. The same mesh as an
c EXODUS II file beside it, for the readers' check.
sap2000
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
b 1 1 1 1 3 3 dx 1 dy 1 rx 1 ry 1 rz 1 ;
endpart
block 1 3; 1 2 3; 1 2 3; 2 3; 0 1 2; 0 1 2
endpart
merge
stp 0.0001
write
exodusii
mof two.exo
write
end
