c A square lattice on a sphere of radius 10 inside sixteen chords of the
c circle 45 degrees round the pole, its centre off the pole: a row line
c meets the boundary at a glancing angle under a chord, the crossing of its
c plane with the chord lies behind the last node inside, and the node's own
c point beyond the boundary was taken for the crossing, a boundary shell
c turned against the others written with NORMAL TERMINATION; the lattice was
c refused, and the crossings beside that node are joined now (their faces'
c shells fell below the lattice's bound), its shells sound; two that no
c join mends keep a corner under the bound, and a corner of the chords lies
c under the shells a hundredth of an edge in, and a chord under a shell
c whose corner beyond it lies 0.2 of an edge outside, as the lattice says
c (the test lattice.sphere-boundary-folds-deck)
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
0.000000 -7.071068 7.071068
2.705981 -6.532815 7.071068
5.000000 -5.000000 7.071068
6.532815 -2.705981 7.071068
7.071068 0.000000 7.071068
;;
lattice 2 0 0 1 90 2 -1 9.7 1 0 0 1 1.0 0
endpart
merge
write
end
