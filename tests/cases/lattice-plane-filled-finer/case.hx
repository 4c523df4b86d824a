c The lattice of lattice-plane-filled with two and three intermediate
c points an edge, beside each other: every boundary face is filled along
c its edges' points and the side the boundary closes it by (the test
c lattice.filled-plane-deck)
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
13.8637 1.0353 0
12.8284 2.8284 0
11.0353 3.8637 0
8.9647 3.8637 0
7.1716 2.8284 0
6.1363 1.0353 0
6.1363 -1.0353 0
7.1716 -2.8284 0
8.9647 -3.8637 0
11.0353 -3.8637 0
12.8284 -2.8284 0
13.8637 -1.0353 0
13.8637 1.0353 0
;;
curd 2 lp3
23.8637 1.0353 0
22.8284 2.8284 0
21.0353 3.8637 0
18.9647 3.8637 0
17.1716 2.8284 0
16.1363 1.0353 0
16.1363 -1.0353 0
17.1716 -2.8284 0
18.9647 -3.8637 0
21.0353 -3.8637 0
22.8284 -2.8284 0
23.8637 -1.0353 0
23.8637 1.0353 0
;;
lattice 2 0 0 1 90 10 0 0 1 0 0 1 1.0 2
endpart
lattice 2 0 0 1 90 20 0 0 1 0 0 2 1.0 3
endpart
merge
write
end
