c A square of side 4 with a small diamond hole near its side: the
c smoothing left an inner node on the line of its two neighbours in one
c quad (a corner of 179.94 degrees), which is opened as a sliver is. The
c deck (the test aquad.plane-square-diamond-hole-deck): sound quads, no
c corner within half a degree of 180, the area 15.92.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
ndigits 14
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0 0 1 2 4 4
0
-2 -2 0
2 -2 0
2 2 0
-2 2 0
0
1.9 -0.3 0
1.7 -0.5 0
1.5 -0.3 0
1.7 -0.1 0
merge
write
end
