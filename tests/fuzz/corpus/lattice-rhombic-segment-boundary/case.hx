c a rhombic lattice (an angle of one degree) on a raised plane bounded by
c a two-point curve 310 long beside the centre: 3.7 million nodes, 4 GB
c and a dome.hx of 1.4 GB
sd 1 plan 0 0 113.51105167520632 0 0 1
curd 1 lp3
3.8637 -309.26160202870938 0
3.8637 1.0353 0
; ;
lattice 2 0 0 1 -1.0353 0 0 0 1 0 0 1 1.0 0
