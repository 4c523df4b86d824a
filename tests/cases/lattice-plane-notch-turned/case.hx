c The squares with a notch of lattice-plane-notch under lattices whose rows
c run at 45 degrees, with one intermediate point an edge and with none: a
c line meets the notch's side 0.095 of an edge above its bottom corner, and
c the chord from that crossing to the next cut across the notch, the shells
c covering 22.2 of its area, a point of the boundary under them 0.093 of an
c edge from their border and no word said (where the rows at 0 and 60
c degrees, the notch under faces of whole lines, warn). The crossing is
c moved onto the corner now, the shells cover none of the notch (the tests
c lattice.plane-notch-turned-deck and -covers)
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
lattice 2 0 0 1 90 0 0 0 0.7071067811865476 0.7071067811865476 0 1 33.333333333333336 1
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
lattice 2 0 0 1 90 150 0 0 0.7071067811865476 0.7071067811865476 0 2 33.333333333333336 0
endpart
merge
write
end
