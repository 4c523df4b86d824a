c A square lattice on a cylinder of radius 10 inside a curve drawn on it
c 50 degrees either side of the centre, its row planes leaning 45 degrees
c from the tangent plane at the centre toward the normal: the lines where
c the row and column planes meet touch the cylinder 45 degrees from the
c centre, inside the curve, and past there the rows fold back. The lattice
c is refused there, with one error and no deck (a deck of nodes at one
c place was written)
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 10
curd 1 lp3
6.427876 7.660444 0.000000
6.652787 7.465951 1.035276
7.277576 6.858345 2.000000
8.155791 5.786456 2.828427
9.063078 4.226183 3.464102
9.746014 2.239468 3.863703
10.000000 0.000000 4.000000
9.746014 -2.239468 3.863703
9.063078 -4.226183 3.464102
8.155791 -5.786456 2.828427
7.277576 -6.858345 2.000000
6.652787 -7.465951 1.035276
6.427876 -7.660444 0.000000
6.652787 -7.465951 -1.035276
7.277576 -6.858345 -2.000000
8.155791 -5.786456 -2.828427
9.063078 -4.226183 -3.464102
9.746014 -2.239468 -3.863703
10.000000 -0.000000 -4.000000
9.746014 2.239468 -3.863703
9.063078 4.226183 -3.464102
8.155791 5.786456 -2.828427
7.277576 6.858345 -2.000000
6.652787 7.465951 -1.035276
6.427876 7.660444 -0.000000
;;
lattice 2 0 0 1 90 10 0 0 0.707107 0.707107 0 1 1.0 0
endpart
merge
write
end
