c Quadratic elements: a 20-node brick of material 1 (a HEXA27 record of
c nine lines of three), one of material 2 beside it whose far face falls
c into a point (a HEXA27 with its repeated nodes and a solid warning), a
c block of two 8-node shells of material 3, the second with two corners
c in one (SHELL9, then SHELL6 of its first two lines); the collapsed shell's
c centre node is used by no record and drops out of the numbering, the
c nodes above it moving down. The quadratic topology patches give each
c COSIM face its nine (or six) nodes and each COSIM edge its mid-side
c nodes. The EXODUS II file of the same mesh follows.
cosim
quadratic
mof quad
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
block 1 2;1 2;1 2;1 2;0 1;0 1
mate 2
pb 2 1 1 2 2 2 xyz 2 0.5 0.5
endpart
block 1 2 3;1 2;1;0 1 2;2 3;0
mate 3
pb 3 2 1 3 2 1 xyz 1 3 0
endpart
merge
stp 0.0001
write
exodusii
mof quad.exo
write
end
