c A square of half-side 2 with a notch 0.004 wide to its centre, on a
c sphere of radius 100 about its pole: the notch's two sides pass the pole,
c where the sphere's many polygons meet, within the cut's tolerance, and
c the cut pulled their crossings of each edge from the pole onto one point
c ("Internal Error 5"). Refused with that cause, until the region was given
c a net of its own under the outline, with no pole: it is now cut and meshed.
abaqus
sd 1 sphe 0 0 0 100
aquad 1 1 -1.0 0.0 100.0 1 8
0
-2 -2 99.9599919967984
2 -2 99.9599919967984
2 -0.002 99.97999797959591
0 -0.002 99.99999998
0 0.002 99.99999998
2 0.002 99.97999797959591
2 2 99.9599919967984
-2 2 99.9599919967984
end
