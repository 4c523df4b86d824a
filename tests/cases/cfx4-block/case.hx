c One block of 2 x 2 x 2 cells and no regions: the counts line gives one
c block and no patches, no patch or glue lines follow, and one vertex block
c of 27 nodes, i fastest. A coordinate within the zero tolerance is written
c as 0. The EXODUS II file of the same mesh follows.
ztol 1e-10
cfx4
mof block.geo
block 1 3;1 3;1 3;1e-12 2;0 2;0 2
endpart
merge
write
exodusii
mof block.exo
write
end
