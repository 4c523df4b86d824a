c An aquad part on the sphere of radius 10: the quarter of the cap 0.4
c radians from the pole, its corner at the pole, where the sphere's own net
c is a fan of triangles narrower than the cut's tolerance (the region lies
c within 30 degrees and is cut from a net of its own under the outline,
c with no pole). Every node lies on the sphere and the
c outline's points are nodes 1..12 (the test aquad.sphere-sector-at-pole-deck).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 sphe 0 0 0 10
aquad 1 1 0 0 10 1 12
0
0 0 10
0.998334166468 0 9.95004165278
1.98669330795 0 9.80066577841
2.95520206661 0 9.55336489126
3.89418342309 0 9.21060994003
3.59775636043 1.49023947861 9.21060994003
2.75360350565 2.75360350565 9.21060994003
1.49023947861 3.59775636043 9.21060994003
2.38449963219e-16 3.89418342309 9.21060994003
1.80953937586e-16 2.95520206661 9.55336489126
1.21649880023e-16 1.98669330795 9.80066577841
6.11303370722e-17 0.998334166468 9.95004165278
merge
write
end
