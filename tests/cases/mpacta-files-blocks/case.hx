c The MPACTA files of two merged blocks, written in a folder of the output
c name ("o=out/hexmkro" in args): a part of 2 x 2 x 1 bricks of material 1
c and one brick of material 2 beside it collapsed to a wedge (written as
c "hexa8 " and warned of); the ".fe" nodes and elements, in ".geo" a body
c for each material and the boundary model of the exterior faces: the
c faces where the blocks touch coincide and are dropped, the others are
c grouped by their normals into model faces, with their edges and
c vertices. A second "write" replaces the two files. The ABAQUS deck of
c the same mesh follows.
mpacta
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
write
abaqus
mof out/blocks.inp
write
end
