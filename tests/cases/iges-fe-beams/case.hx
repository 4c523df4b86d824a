c The properties (406) of the beams of an IGES file loaded by "igesfile".
c Beam A (topology 33, nodes 1-2 along x, oriented by node 3 in y): a
c cross section (type 13), end 2 free to rotate (type 14), an offset of
c 0.1 in z at both ends (type 15), a density (type 5), the label L1 and a
c force of 8 along its third axis (z) at a quarter of its length: 6 at
c node 1, 2 at node 2. Beam B (nodes 2-4, of length 4, referred to the
c point (2, 1, 0)): the same section values, so the same section, the
c label L2, a uniform load of 3 along its axis (6 at each end) and a
c moment of 4 about global z at its end (taken as -4: a moment of type 2
c turns its local components). Beam C, of another section and no
c reference: a section of its own, its load passed over. Beam D: the
c density only, a material made from it. A rigid beam (topology 32) of
c nodes 1 and 5: a rigid bar of the two (RBAR), no freedoms given. L1
c and L2 map to the same material id.
igesfile beams.igs
nastran
mof out.bdf
readmesh iges beams.igs maplabel L1 sec.dat M7 L2 sec.dat M7 L3 sec.dat M9 ; endpart
merge
write
end
