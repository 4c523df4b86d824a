c An outline of four points (0,0) (1,0) (2,0) (1,0.1) on the plane z = 0,
c whose sides at (0,0) lie apart by more than the cut's tolerance (2e-4)
c beyond a hundred times it from the corner (at heights of 0.001 and 0.01
c they do not, aquad-plane-outline-spike-too-sharp-*): meshed; the deck (the
c test aquad.plane-outline-spike-within-tolerance-deck): sound quads, the
c area 0.1.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0.01 0 1 4
0
0 0 0
1 0 0
2 0 0
1 0.1 0
merge
write
end
