c The springs of a NASTRAN deck read and written back: PELAS 7 of K 250
c with GE and S blank and PELAS 8 of K 100 and GE 0.02 with S blank. The
c NASTRAN deck writes each PELAS with the fields the deck gave and the
c blank ones blank again (a blank GE or S is no value, not 0.0), and its
c CELAS1 springs between the same grids and components. The ABAQUS deck,
c which has no card for springs, names them left out; meshio reads its
c brick (the test nastran.read-write-springs-abaqus).
readmesh nastran springs.bdf
endpart
merge
spinfo
nastran
mof springs.nas
write
abaqus
mof springs.inp
write
end
