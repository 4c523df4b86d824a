c A dynain file that holds a node and a shell after its *END, which
c LS-DYNA does not read: the part is the brick before it and its eight
c nodes, and the read names the four cards after *END as not read.
dynain
mof back.dyn
readmesh dynain end.dyn endpart
merge
write
end
