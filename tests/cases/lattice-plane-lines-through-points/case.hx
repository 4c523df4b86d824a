c The squares of lattice-cylinder-lines-through-points drawn on a plane: their
c lattices at 45 and 30 degrees were refused as folded at the boundary, their
c crossings beside the sides' points 1e-15 off them (the test
c lattice.plane-lines-through-points-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
-20 -20 0
-10 -20 0
0 -20 0
10 -20 0
20 -20 0
20 -10 0
20 0 0
20 10 0
20 20 0
10 20 0
0 20 0
-10 20 0
-20 20 0
-20 10 0
-20 0 0
-20 -10 0
-20 -20 0
;;
lattice 2 0 0 1 45 0 0 0 1 0 0 1 20 0
endpart
curd 2 lp3
40 -20 0
50 -20 0
60 -20 0
70 -20 0
80 -20 0
80 -10 0
80 0 0
80 10 0
80 20 0
70 20 0
60 20 0
50 20 0
40 20 0
40 10 0
40 0 0
40 -10 0
40 -20 0
;;
lattice 2 0 0 1 30 60 0 0 1 0 0 2 20 0
endpart
merge
write
end
