c A facet surface of a patch and a copy of it far away, the outline the
c patch's own boundary: each piece bounded by one loop is a polygon
c surface of its own, the outline cuts nothing, and the region is the
c piece that holds it. The deck (the test aquad.facet-far-copy-deck):
c sound quads, the area 4.
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof region.inp
stlsd 1 far2.stl ;
aquad 1 1 1 1 1 1 8
0
0 0 0
1 0 0
2 0 0
2 1 0
2 2 0
1 2 0
0 2 0
0 1 0
merge
write
end
