c The square with a hole of aquad-plane-square-hole scaled by 1024 about
c the origin: its deck is the square's scaled (the test
c aquad.plane-square-hole-scaled-1024-as-unit).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 512 512 0 2 16 8
0
0 0 0
1024 0 0
2048 0 0
3072 0 0
4096 0 0
4096 1024 0
4096 2048 0
4096 3072 0
4096 4096 0
3072 4096 0
2048 4096 0
1024 4096 0
0 4096 0
0 3072 0
0 2048 0
0 1024 0
0
1536 1536 0
2048 1536 0
2560 1536 0
2560 2048 0
2560 2560 0
2048 2560 0
1536 2560 0
1536 2048 0
merge
write
end
