c One block of 2 x 2 x 2 bricks of material 1 under the default output
c name: hexmkro.fe with structure 0 (its comment, counts, 27 nodes, the
c coordinate 1e-12 within the zero tolerance written as 0, eight HEXA8
c records), hexmkro.geo with its element list and the topology of its six
c faces (each a COSIM face of four element faces, twelve edges of two
c groups, eight vertices), hexmkro.int with its header only. The EXODUS
c II file of the same mesh follows.
ztol 1e-10
cosim
block 1 3;1 3;1 3;1e-12 2;0 2;0 2
endpart
merge
write
exodusii
mof block.exo
write
end
