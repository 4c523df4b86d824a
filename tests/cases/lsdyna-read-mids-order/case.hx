c Quadratic solids of an LS-DYNA deck whose mid-side nodes are given in
c another order (a ten-node tetrahedron of *ELEMENT_SOLID and of
c _TET4TOTET10 with two mid-sides swapped, a 15-node wedge of _P15 with
c its mid-sides face by face): each mid-side is put at the edge it lies
c at, by the rule the NASTRAN reader keeps, and the read says so; they
c were written folded (least Jacobians -3 and -27), unsaid. The ABAQUS
c deck is read by meshio.
readmesh lsdyna kw-tet10-mids-swapped.k endpart
readmesh lsdyna kw-tet4totet10-mids-swapped.k endpart
readmesh lsdyna kw-p15-mids-order.k endpart
merge
abaqus
mof out.inp
write
end
