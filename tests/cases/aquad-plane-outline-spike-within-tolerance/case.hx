c Three outlines of four points (0,0) (1,0) (2,0) (1,h) on the plane z = 0,
c h 0.001, 0.01 and 0.1: no two sides that do not meet come within the
c cut's tolerance (2e-4) of each other, but at the first two heights the
c sides at (0,0) do, farther from it than the cut can follow: each is
c refused with that cause. The third is meshed; the deck (the test
c aquad.plane-outline-spike-within-tolerance-deck): sound quads, the area
c 0.1.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0.0001 0 1 4
0
0 0 0
1 0 0
2 0 0
1 0.001 0
aquad 1 1 1 0.001 0 1 4
0
0 0 0
1 0 0
2 0 0
1 0.01 0
aquad 1 1 1 0.01 0 1 4
0
0 0 0
1 0 0
2 0 0
1 0.1 0
merge
write
end
