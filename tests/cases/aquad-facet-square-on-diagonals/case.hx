c A square on a facet surface of the square 0..4 on z = 0, each unit
c square cut along its diagonal from its lower-left corner into two
c facets: the outline's corners lie on the facets' diagonals, the cut
c leaves slivers at them, and the small surface's refinement a strip of
c elements halving towards each, which the sweeps of the disk map leave
c bunched; the map, settled, is no fold. The deck (the test
c aquad.facet-square-on-diagonals-deck): one sound quad, the area 9.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
stlsd 1 squares.stl ;
aquad 1 1 2 2 0 1 4
0
0.5 0.5 0
3.5 0.5 0
3.5 3.5 0
0.5 3.5 0
merge
write
end
