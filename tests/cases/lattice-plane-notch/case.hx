c Lattices of edge 33.3 inside squares of side 100 with a notch 20 wide and 35
c deep in their top sides, narrower than a cell: the lines that meet the notch
c meet its sides from either side of it, their nodes inside, so that the faces
c there hold the notch; square lattices with one and with three intermediate
c points an edge wrote shells over it without a word (and a triangular one:
c the corpus entry lattice-triangular-plane-notch). The lattice says so, with
c how many of the boundary's points its shells cover and where the first lies
c (the test lattice.plane-notch-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
-50 -50 0
-25 -50 0
0 -50 0
25 -50 0
50 -50 0
50 -25 0
50 0 0
50 25 0
50 50 0
25 50 0
0 50 0
-18.1827585899 50 0
-18.1827585899 15 0
-38.1827585899 15 0
-38.1827585899 50 0
-50 50 0
-50 25 0
-50 0 0
-50 -25 0
-50 -50 0
;;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 33.333333333333336 1
endpart
curd 2 lp3
100 -50 0
125 -50 0
150 -50 0
175 -50 0
200 -50 0
200 -25 0
200 0 0
200 25 0
200 50 0
175 50 0
150 50 0
131.81724141 50 0
131.81724141 15 0
111.81724141 15 0
111.81724141 50 0
100 50 0
100 25 0
100 0 0
100 -25 0
100 -50 0
;;
lattice 2 0 0 1 90 150 0 0 1 0 0 2 33.333333333333336 3
endpart
merge
write
end
