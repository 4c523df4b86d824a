c A square of 16 points on a plane of two facets whose shared diagonal
c runs through two of its corners, the orientation point above one of them:
c the surface's normal there, on the facets' crease, keeps their own sense,
c and the outline is not turned about. The deck (the test
c aquad.facet-square-corners-on-diagonal-deck): 16 sound quads, the area 4.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
stlsd 1 plane.stl ;
aquad 1 1 0 0 1 1 16
0
0 0 0
0.5 0 0
1 0 0
1.5 0 0
2 0 0
2 0.5 0
2 1 0
2 1.5 0
2 2 0
1.5 2 0
1 2 0
0.5 2 0
0 2 0
0 1.5 0
0 1 0
0 0.5 0
merge
write
end
