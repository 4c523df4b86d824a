c The squares with a notch of lattice-plane-notch, the notch 15 deep: its
c bottom lies 0.05 of an edge above the row y = 33.3, a line of inner
c edges, and a corner of it under the shells of the cell above that row,
c 15 from the chord across the notch's mouth that closes the cell; each
c lattice says so (the test lattice.plane-notch-near-line-deck). The
c shells' border is made of the edges one face holds and of those chords:
c the row's edges, which two faces hold, are none of it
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
-18.1827585899 35 0
-38.1827585899 35 0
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
131.81724141 35 0
111.81724141 35 0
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
