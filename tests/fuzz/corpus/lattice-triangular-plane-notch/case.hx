c a triangular lattice of edge 3.3 inside a square of side 10 with a notch
c 0.33 wide and 4.5 deep in its top side, narrower than a cell: its shells
c lay over the notch without a word (found by the fuzzer, seed 4203); the
c lattice says where its shells reach past the boundary
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
-5.0 -5.0 0.0
0.0 -5.0 0.0
5.0 -5.0 0.0
5.0 0.0 0.0
5.0 5.0 0.0
0.0 5.0 0.0
-1.298380152510967 5.0 0.0
-1.298380152510967 0.5 0.0
-1.6317134858443005 0.5 0.0
-1.6317134858443005 5.0 0.0
-5.0 5.0 0.0
-5.0 0.0 0.0
-5.0 -5.0 0.0
;;
lattice 1 1 0 1 0 0.0 0.0 0.0 1 0 0 1 3.3333333333333335 0
endpart
merge
write
end
