c The MPACT files of two merged blocks under conditions, written in a
c folder of the output name ("o=out/hexmkro" in args): a part of 2 x 2 x 1
c bricks of material 1 and one brick of material 2 beside it. In ".fe" the
c nodes and the elements, their materials 0; in ".geo" a group for each
c material and part, the six faces of each block as model faces with
c their edges and vertices; in ".dat" the title, the groups' materials,
c time tables 0 and 1, the face fixed in x as its model face and the
c edges of it that no face section holds, the node fixed in y and z, the
c nodal force and the pressure on the whole top face as its model face. A
c second "write" replaces the three files. The ABAQUS deck of the same
c mesh follows.
title two blocks under conditions
mpact
lcd 1 0 0 1 2 ;
block 1 3; 1 3; 1 2; 0 2; 0 2; 0 1
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 1 1 1 dy 1 dz 1 ;
pr 1 1 2 2 2 2 1 2.5
fc 2 2 2 2 2 2 1 5.0 1 0 0
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
endpart
merge
write
write
abaqus
mof out/blocks.inp
write
end
