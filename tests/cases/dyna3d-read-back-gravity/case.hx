c A DYNA3D deck written by the project with the gravity stress
c initialization, the Brode function and a cross section for forces (on
c three materials and three load curves) read in the large format and
c written again: the same cards come back.
dyna3d
mof back.d3
readmesh dyna3d own.d3 endpart
merge
write
end
