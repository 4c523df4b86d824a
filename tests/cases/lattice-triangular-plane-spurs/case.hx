c A triangular lattice on the plane inside an octagon of radius 10000 at
c edge 2857: rows that run past the row they stand on end in nodes of one
c edge. The walk round the outline, closing early where it passed one,
c was traced again from it and took the face slots of the cells beside
c the outline, which were then traced again: 28 shells, two of them
c copies, a third shell on eight edges, with NORMAL TERMINATION. Each cell
c is one shell (the test lattice.triangular-plane-spurs-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
10000.0 0.0 0
7071.067811865476 7071.067811865475 0
6.123233995736766e-13 10000.0 0
-7071.067811865475 7071.067811865476 0
-10000.0 1.2246467991473533e-12 0
-7071.067811865477 -7071.067811865475 0
-1.83697019872103e-12 -10000.0 0
7071.067811865473 -7071.067811865477 0
10000.0 0.0 0
;;
lattice 1 1 0 1 45 -1.8189894035458565e-12 -7071.067811865476 0.0 -0.5910748623576965 0.04648551887314212 1.0948851636447439 1 2857.1428571428573 0
endpart
merge
write
end
