c An IGES file of a transformation, a line it moves, an arc, a NURBS curve,
c a composite of the line and the arc, a NURBS surface and a plane, read
c twice: its global strings, the levels of its entities (64001 is level 1)
c and what it brought, the second time numbered after the first.
igesfile part.igs
igesfile part.igs
