c Shell offsets of a NASTRAN deck read and written back: the CQUAD8's
c ZOFFS 0.005 (field 9 of its continuation), the CTRIA6's -0.002 (field 3
c of its continuation) and the CQUAD4's 0.003 (field 9 of its first line)
c are the offsets of the shells read, which the NASTRAN deck writes again
c in the same fields, and the ABAQUS deck, which has no card for them,
c names left out; meshio reads its shells (the test
c nastran.read-write-shell-offsets-abaqus).
readmesh nastran offsets.bdf
endpart
merge
nastran
mof offsets.nas
write
abaqus
mof offsets.inp
write
end
