c A square lattice on a sphere of radius 10 inside a circle drawn on it 45
c degrees round the pole, its row planes leaning 50 degrees from the
c tangent plane at the pole: the lines where the row and column planes
c meet touch the sphere some 40 degrees from the pole, inside the circle, and
c past there the rows fold back over the cap. The lattice is refused there,
c with one error and no deck (a deck of nodes at one place was written)
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 sphe 0 0 0 10
curd 1 lp3
7.071068 0.000000 7.071068
6.532815 2.705981 7.071068
5.000000 5.000000 7.071068
2.705981 6.532815 7.071068
0.000000 7.071068 7.071068
-2.705981 6.532815 7.071068
-5.000000 5.000000 7.071068
-6.532815 2.705981 7.071068
-7.071068 0.000000 7.071068
-6.532815 -2.705981 7.071068
-5.000000 -5.000000 7.071068
-2.705981 -6.532815 7.071068
-0.000000 -7.071068 7.071068
2.705981 -6.532815 7.071068
5.000000 -5.000000 7.071068
6.532815 -2.705981 7.071068
7.071068 -0.000000 7.071068
;;
lattice 2 0 0 1 90 2 -1 9.7 0.642788 0 0.766044 1 1.0 0
endpart
merge
write
end
