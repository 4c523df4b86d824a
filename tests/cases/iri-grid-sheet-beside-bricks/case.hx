c The IRI grid file of a block of bricks beside a sheet of shells: the
c file holds blocks of cells, so the sheet's block is left out and its
c shells are said to be left out, where it was written as a block of
c 3 x 3 x 1 nodes that holds no cell. The ABAQUS deck of the same model is
c written for the test that reads the file back.
iri
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
mate 2
endpart
block 1 3; 1 3; 1; 3 4; 0 1; 0
endpart
merge
mof grid.iri
write
abaqus
mof blocks.inp
write
end
