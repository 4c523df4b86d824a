c A block of 20-node bricks written as STAR-CD files: the cell file takes
c 8-node bricks only, so it would hold none of them, and no file is
c written, as the warning says; the FLUENT file of the same mesh, a mesh of
c 8-node cells, is not written either.
quadrati
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
merge
starcd
mof quad
write
fluent
mof quad.msh
write
end
