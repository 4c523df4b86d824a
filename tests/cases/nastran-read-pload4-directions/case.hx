c PLOAD4 loads along directions their continuations give, read as the
c format means them: a traction along x on a CQUAD4 (shell.bdf), a shear
c along z on a CHEXA face (solid.bdf) and a load along the x of a CORD2R
c on a CHEXA face (cid.bdf) are none of the model's pressures, which act
c normal to their faces: each is named and left out (never a normal
c pressure in its place), the CORD2R named by the load; a direction along
c a face's normal is its pressure of that sign (normal.bdf), a CID of no
c N the normal pressure, an edge's load left out. The NASTRAN deck
c written again holds the pressures read.
readmesh nastran shell.bdf endpart
readmesh nastran solid.bdf endpart
readmesh nastran cid.bdf endpart
readmesh nastran normal.bdf endpart
merge
nastran
mof back.bdf
write
end
