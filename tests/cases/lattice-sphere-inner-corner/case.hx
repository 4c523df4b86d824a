c The L-shaped region of lattice-plane-inner-corner mapped onto a sphere of
c radius 300 about its pole, under square lattices of edge 15 whose centre
c lies 20 left of and below the inner corner, with no intermediate point
c and with one: the inner corner, at the top of the sphere, bulges past the
c corners of the shell over it, and the faces were searched for the
c boundary's points in their corners' box alone, so that the shells covered
c it unsaid where the plane, the cylinder, the cone and the torus say it.
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 sphe 0 0 0 300
curd 1 lp3
-48.66642634 -48.66642634 291.998558
0 -49.31969619 295.9181771
0 0 300
49.31969619 0 295.9181771
48.66642634 48.66642634 291.998558
-48.66642634 48.66642634 291.998558
-48.66642634 -48.66642634 291.998558
;;
lattice 2 0 0 1 90 -19.91169935 -19.91169935 298.6754902 1 0 0 1 15 0
endpart
lattice 2 0 0 1 90 -19.91169935 -19.91169935 298.6754902 1 0 0 1 15 1
endpart
merge
write
end
