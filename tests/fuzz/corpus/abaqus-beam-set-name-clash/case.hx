c A keyword deck of two beams and the beam set 1, which the read names
c BM1: the ABAQUS deck's beams of the first section are the set BM1 too,
c which a reader merges with the named set, so the deck's set is named BM1X
readmesh lsdyna m.k
endpart
merge
abaqus
write
end
