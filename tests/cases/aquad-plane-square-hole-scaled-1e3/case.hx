c The square with a hole of aquad-plane-square-hole scaled by 1e3 about
c the origin: its deck is the square's scaled (the test
c aquad.plane-square-hole-scaled-1e3-as-unit).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 500 500 0 2 16 8
0
0 0 0
1000 0 0
2000 0 0
3000 0 0
4000 0 0
4000 1000 0
4000 2000 0
4000 3000 0
4000 4000 0
3000 4000 0
2000 4000 0
1000 4000 0
0 4000 0
0 3000 0
0 2000 0
0 1000 0
0
1500 1500 0
2000 1500 0
2500 1500 0
2500 2000 0
2500 2500 0
2000 2500 0
1500 2500 0
1500 2000 0
merge
write
end
