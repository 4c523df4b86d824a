c The lattice of lattice-sphere-boundary-flat at edge 1.09: a boundary
c shell would have a corner of 179.78 degrees, 0.22 from straight, where a
c row meets the boundary at a glancing angle, a corner within half a degree
c of straight, which is refused as a flat one. The crossings beside it are
c joined now (the face's shells fell below the lattice's bound), its shells
c sound; where its rows meet the chords at a glancing angle they reach past
c the boundary, and eight shells there keep a corner under the bound, as
c the lattice says (the test lattice.sphere-boundary-near-flat-deck)
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 sphe 0 0 0 10
curd 1 lp3
9.396926 0.000000 3.420201
9.216367 1.833249 3.420201
8.681628 3.596048 3.420201
7.813259 5.220652 3.420201
6.644630 6.644630 3.420201
5.220652 7.813259 3.420201
3.596048 8.681628 3.420201
1.833249 9.216367 3.420201
0.000000 9.396926 3.420201
-1.833249 9.216367 3.420201
-3.596048 8.681628 3.420201
-5.220652 7.813259 3.420201
-6.644630 6.644630 3.420201
-7.813259 5.220652 3.420201
-8.681628 3.596048 3.420201
-9.216367 1.833249 3.420201
-9.396926 0.000000 3.420201
-9.216367 -1.833249 3.420201
-8.681628 -3.596048 3.420201
-7.813259 -5.220652 3.420201
-6.644630 -6.644630 3.420201
-5.220652 -7.813259 3.420201
-3.596048 -8.681628 3.420201
-1.833249 -9.216367 3.420201
0.000000 -9.396926 3.420201
1.833249 -9.216367 3.420201
3.596048 -8.681628 3.420201
5.220652 -7.813259 3.420201
6.644630 -6.644630 3.420201
7.813259 -5.220652 3.420201
8.681628 -3.596048 3.420201
9.216367 -1.833249 3.420201
9.396926 0.000000 3.420201
;;
lattice 2 0 0 1 90 0 0 10 1 0 0 1 1.09 0
endpart
merge
write
end
