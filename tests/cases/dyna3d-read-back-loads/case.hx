c A DYNA3D deck written by the project of a block with two load curves, a
c base acceleration and an angular velocity on them, two detonation
c points, a momentum deposition, four nonreflecting segments and the
c temperatures of option I (a profile on curve 2), read in the large
c format and written again: the same cards come back.
dyna3d
mof back.d3
readmesh dyna3d own.d3 endpart
merge
write
end
