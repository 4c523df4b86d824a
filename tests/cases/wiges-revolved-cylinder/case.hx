c "wiges" of a cylinder of radius 1 from z = 0 to 2, the surface of
c revolution of a 2D cubic spline about the z axis: the spline (112) has
c dimension 3, as its frame puts it in the plane y = 0, so that a reader
c takes it from z = 0 to 2 (the test occt.revolved), then its axis (110),
c the surface (120) and its frame (124). The same cylinder turned about
c the axis through (1, 2, 3) downwards in a file of its own: its frame
c moved and turned.
ld 1 csp2 00 1 0 1 1 1 2 ;
sd 1 cr 0 0 0 0 0 1 1
sd 2 cr 1 2 3 0 0 -2 1
wiges cyl sl 1 ;
;
wiges down sl 2 ;
;
end
