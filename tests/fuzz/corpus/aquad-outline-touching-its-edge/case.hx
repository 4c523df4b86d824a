abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.5 0.5 0 1 7
0
0 0 0
1 0 0
2 0 0
-0.0 1 0
2 2 0
1 2 0
0 2 0
merge
write
end
