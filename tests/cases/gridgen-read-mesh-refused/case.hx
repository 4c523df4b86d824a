c A part read from a file (r.k: one 20-node brick) is of no block, and
c GRIDGEN3 writes the parts' blocks alone: the file would hold no grid, so
c none is written or counted, and the run says why.
gridgen3
readmesh lsdyna r.k endpart
merge
write
end
