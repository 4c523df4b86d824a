c A square lattice on a sphere of radius 10 inside a circle drawn on it 25
c degrees round the pole, its row planes leaning 60 degrees from the
c tangent plane at the pole: the lines where the row and column planes
c meet touch the sphere 30 degrees from the pole, beyond the circle, and
c the lattice is laid (the test lattice.sphere-leaning-deck)
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 sphe 0 0 0 10
curd 1 lp3
4.226183 0.000000 9.063078
3.904484 1.617290 9.063078
2.988362 2.988362 9.063078
1.617290 3.904484 9.063078
0.000000 4.226183 9.063078
-1.617290 3.904484 9.063078
-2.988362 2.988362 9.063078
-3.904484 1.617290 9.063078
-4.226183 0.000000 9.063078
-3.904484 -1.617290 9.063078
-2.988362 -2.988362 9.063078
-1.617290 -3.904484 9.063078
-0.000000 -4.226183 9.063078
1.617290 -3.904484 9.063078
2.988362 -2.988362 9.063078
3.904484 -1.617290 9.063078
4.226183 -0.000000 9.063078
;;
lattice 2 0 0 1 90 0 0 10 0.500000 0 0.866025 1 1.0 0
endpart
merge
write
end
