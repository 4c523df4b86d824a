c The segments of a keyword deck's 20-node brick, each begun at another
c corner of its face, read and written back as given: they are the faces of
c the brick (its ABAQUS surface names them), which the read matched with
c its 8-node solids alone (the three were one segment of no element, the
c others lost). The material the read made is defined, so that the
c keyword deck writes its part.
quadratic
readmesh lsdyna q.k endpart
lsdymats 1 1 struct e 1000.0 pr 0.0 rho 1.0 ;
merge
lsdyna keyword
mof out.k
write
abaqus
mof out.inp
write
end
