c A solid set of an LS-DYNA deck that names a 20-node brick: hx's own deck
c of two 20-node bricks (the case lsdyna-read-quadratic's) with a
c *SET_SOLID of the second. The set holds that quadratic brick, which the
c ABAQUS deck's element set names: element 2.
readmesh lsdyna qset.k endpart
merge
abaqus
mof set.inp
write
end
