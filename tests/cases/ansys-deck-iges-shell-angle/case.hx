c Two shells read from IGES files of finite elements, each of a thickness
c of two layers (0.1234567 and 0.05) and a material direction (406 of type
c 5005) in its plane: the first at 23.45678 degrees to its first edge,
c towards its last, the second at -23.45678 (the other side of the edge).
c The angle is positive from the first edge towards the last about the
c element's normal, so that the NASTRAN deck's CQUAD4 THETA fields hold
c 23.45678 and -23.4568 (the figures of their eight columns), and the
c ANSYS deck's R commands hold each angle (to the figures of the file's
c direction) as SHELL63's THETA, the sixth constant, in a REAL set of its
c own. The
c build before gave both shells +23.45678 (the sign of the dot product of
c the element's two edges) and wrote no angle in the ANSYS deck, whose
c shells of equal thicknesses were named as left out.
igesfile up.igs
readmesh iges up.igs endpart
igesfile down.igs
readmesh iges down.igs endpart
merge
ansys
mof shells.ans
write
nastran
mof shells.bdf
write
end
