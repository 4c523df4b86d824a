c An aquad part on the sphere of radius 10: the quarter of the cap 0.4
c radians from the pole, its corner at the pole, the last piece of its side
c along the y axis one chord of 0.3 radians to the pole, along a meridian
c of the sphere's own net (the region is cut from a net of its own under
c the outline). Every node lies on the sphere and the outline's points are nodes
c 1..10 (the test aquad.sphere-sector-long-side-at-pole-deck).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 sphe 0 0 0 10
aquad 1 1 0 0 10 1 10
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
merge
write
end
