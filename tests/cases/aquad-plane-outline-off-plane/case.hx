c The square of 6 by 6 with three octagonal holes of radius 0.6, every
c point given at z = 0, on the plane z = 2.5: the network's fragments are
c spaced along the region, not across the 2.5 from each outline point to
c the plane, so the region is meshed with about as many quads as on the
c plane z = 0 (171 there; before, the stored paths' lengths counted the
c jump onto the plane and the region made 7,965 quads in 16 s). The deck
c would keep the curves' points where they were given, 2.5 below the
c plane, and the quads that climb from them to it stand up folded over
c their sides (two shells facing away from each other, as the fuzz judge
c found them): the region is refused, the point at the fold named, and no
c deck is written.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 2.5 0 0 1
aquad 1 1 0 0 0 4 24 8 8 8
0
0 0 0
1 0 0
2 0 0
3 0 0
4 0 0
5 0 0
6 0 0
6 1 0
6 2 0
6 3 0
6 4 0
6 5 0
6 6 0
5 6 0
4 6 0
3 6 0
2 6 0
1 6 0
0 6 0
0 5 0
0 4 0
0 3 0
0 2 0
0 1 0
0
2.2 1.6 0
2.02426406871 2.02426406871 0
1.6 2.2 0
1.17573593129 2.02426406871 0
1 1.6 0
1.17573593129 1.17573593129 0
1.6 1 0
2.02426406871 1.17573593129 0
0
5 1.6 0
4.82426406871 2.02426406871 0
4.4 2.2 0
3.97573593129 2.02426406871 0
3.8 1.6 0
3.97573593129 1.17573593129 0
4.4 1 0
4.82426406871 1.17573593129 0
0
3.6 4.3 0
3.42426406871 4.72426406871 0
3 4.9 0
2.57573593129 4.72426406871 0
2.4 4.3 0
2.57573593129 3.87573593129 0
3 3.7 0
3.42426406871 3.87573593129 0
merge
write
end
