c The segments of a keyword deck's 20-node brick, each begun at another
c corner of its face, read and written back as given: they are the faces of
c the brick (its ABAQUS surface names them), which the read matched with
c its 8-node solids alone (the three were one segment of no element, the
c others lost).
quadratic
readmesh lsdyna q.k endpart
merge
lsdyna keyword
mof out.k
write
abaqus
mof out.inp
write
end
