abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.5 0.5 0 2 16 8
0
0 0 0
1 0 0
2 0 0
3 0 0
4 0 0
4 1 0
4 2 0
4 3 0
4 4 0
3 4 0
2 4 0
1 4 0
0 4 0
0 3 0
0 2 0
0 1 0
0
1.5 1.5 0
2 1.5 0
2.5 1.5 0
2.5 1.5 0
2.5 2.5 0
2 2.5 0
1.5 2.5 0
1.5 2 0
merge
write
end
