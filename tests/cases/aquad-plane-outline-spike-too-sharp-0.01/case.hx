c An outline of four points (0,0) (1,0) (2,0) (1,0.01) on the plane z = 0:
c no two sides that do not meet come within the cut's tolerance (2e-4) of
c each other, but the sides at (0,0) do, farther from it than the cut can
c follow. Refused with that cause; the run ends there and writes no deck.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0.001 0 1 4
0
0 0 0
1 0 0
2 0 0
1 0.01 0
merge
write
end
