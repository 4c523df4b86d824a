c A facet surface of two grids side by side whose seam holds three nodes on
c one side and two on the other: the node inside the other grid's edge is
c taken into its element, and a loop across the seam is cut as over one
c grid. The deck (the test aquad.facet-seam-unequal-nodes-deck): sound
c quads, the area 3.
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof region.inp
stlsd 1 seam2.stl ;
aquad 1 1 2 1 1 1 8
0
0.5 0.5 0
2 0.5 0
3.5 0.5 0
3.5 1 0
3.5 1.5 0
2 1.5 0
0.5 1.5 0
0.5 1 0
merge
write
end
