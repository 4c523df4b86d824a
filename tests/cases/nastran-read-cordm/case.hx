c A PSOLID's material system CORDM, a CORD2R whose x axis is at +45
c degrees about z (cordm45.bdf): the material's axes are the system's,
c and the NASTRAN deck written again gives them so (its CORD2R's third
c point at (0.707, 0.707, 0)), where the build before turned them to -45
c degrees at each read. A CORDM in a cylindrical system (cylindrical.bdf),
c whose axes turn from place to place, is named as not read.
readmesh nastran cordm45.bdf endpart
readmesh nastran cylindrical.bdf endpart
merge
nastran
mof back.bdf
write
end
