c Two blocks of 3 x 3 x 3 nodes joined by block-boundary interface 1 on
c their faces at x = 2, each with a named region on its far end: the GRD
c file packs the two subgrids into one grid of 6 x 3 x 3 nodes (the column
c of cells between them blocked off in the embedding), its subgrid
c topology, coordinates, regions INFLOW and OUTFLOW and the one interface
c of 9 node pairs; the BCF file holds the embedding's block-off alone. The
c EXODUS II file of the same mesh follows.
tascflow
mof two
block 1 3;1 3;1 3;0 2;0 2;0 2
bb 2 1 1 2 2 2 1 ;
namreg 1 1 1 1 2 2 inflow
endpart
block 1 3;1 3;1 3;2 4;0 2;0 2
bb 1 1 1 1 2 2 1 ;
namreg 2 1 1 2 2 2 outflow
endpart
merge
write
exodusii
mof two.exo
write
end
