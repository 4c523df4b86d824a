c a node (134) whose transformation pointer names another node: its
c matrix was read from the node's parameters, and the node got NaN
c coordinates in the deck
igesfile beams.igs
nastran
mof out.bdf
readmesh iges beams.igs endpart
merge
write
end
