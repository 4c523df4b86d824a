c A block of two bricks, the second of material 2, and a block of
c material 3 sharing its face with the first: three structures (0, 1 and
c 2), each numbering its nodes and elements from 1; the nodes of the faces
c between them lie on the exterior faces of two structures and get
c NodeNoToNodeNo records in the .int file. The EXODUS II file of the same
c mesh follows.
cosim
mof two
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
mt 2 1 1 3 2 2 2
endpart
block 1 2;1 2;1 2;0 1;1 2;0 1
mate 3
endpart
merge
stp 0.001
write
exodusii
mof two.exo
write
end
