c A triangular lattice on a cylinder of radius 10 inside three chords of
c 22.5 degrees and the closing one of 67.5, which lies 1.7 under the
c surface: near it the map of the region gave way to the crossings, whose
c planes meet the chord far from the surface, and the rows ran on beyond
c the region, from 0 to 67.5 degrees, to 99: 144 shells in two pieces, 97
c of their nodes outside, with NORMAL TERMINATION. A node outside the
c region that the feet of the boundary bound ends its row (the test
c lattice.triangular-cylinder-long-chords-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 cy 0 0 0 0 0 1 10
curd 1 lp3
10.0 0.0 0.23786357611355013
9.238795325112868 3.826834323650898 -0.7215775805968847
7.0710678118654755 7.071067811865475 -0.9402872018859669
3.8268343236508984 9.238795325112868 -0.10621185156976942
10.0 0.0 0.23786357611355013
;;
lattice 1 0 1 1 0 8.314696123025453 5.555702330196022 -0.38255326448476773 0.8314696123025452 0.5555702330196022 0.0 1 0.25 0
endpart
merge
write
end
