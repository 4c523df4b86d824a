c A triangular lattice at edge 4.2 on a sphere of radius 10 inside the
c three chords of a triangle round the pole, 76 degrees from it: its rows
c ran round the sphere past the region, the map of the region set aside
c within half a chord of the boundary, and the lattice was written in two
c pieces with NORMAL TERMINATION. It ends at the region that the feet of
c the chords bound (the test lattice.triangular-sphere-coarse-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 sphe 0 0 0 10
curd 1 lp3
9.708603628463361 0.0 2.396458968016778
-4.854301814231679 8.40789737752305 2.396458968016778
-4.854301814231685 -8.407897377523046 2.396458968016778
9.708603628463361 0.0 2.396458968016778
;;
lattice 1 1 0 1 45 -3.706211671277432e-15 4.941615561703242e-15 10.0 0.0 -0.0 1.0 1 4.203948688761526 50
endpart
merge
write
end
