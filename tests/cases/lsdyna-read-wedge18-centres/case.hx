c gmsh's 18-node wedge in keyword form is read as the 15-node one, its
c faces' centres named as not read; those no other card names are left
c out of the nodes with it (they stayed as nodes no element held), the
c numbers of the nodes after them closing up (the brick whose nodes follow
c them in the file), and one that a beam names stays. The solid checker
c reads the ABAQUS deck: the solids sound, their volume, no node that no
c element holds.
readmesh lsdyna wedge18.k endpart
readmesh lsdyna wedge18-held.k endpart
merge
abaqus
mof out.inp
write
end
