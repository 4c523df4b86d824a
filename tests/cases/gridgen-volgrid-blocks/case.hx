c The GRIDGEN3 file "VOLGRID" of two block parts in the current directory,
c not in the output file's folder: the block count, then each block's
c dimensions and its x, y and z
c in one record, records of 4-byte lengths. No file takes the output name.
c Then the IRI grid file of the same blocks with each cell's material.
gridgen3
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2; 1 2 3; 1 2; 2 3; 0 1 2; 0 1
mate 2
endpart
merge
write
iri
mof out/grid.iri
write
end
