c a square lattice of edge 2 on a cylinder of radius 10 inside a square of
c two points a side, at 30 degrees with equal plane spacing: the lines through
c the sides' points crossed the boundary a little off them, nodes of their
c own, and two nodes of the deck lay at one place (found by the fuzzer, seed
c 4204): a crossing within a thousandth of an edge of a point of the boundary
c is the point
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 cy 0 0 0 0 0 1 10
curd 1 lp3
-1.9866933079506122 9.800665778412416 -2.0
0.0 10.0 -2.0
1.9866933079506122 9.800665778412416 -2.0
1.9866933079506122 9.800665778412416 0.0
1.9866933079506122 9.800665778412416 2.0
0.0 10.0 2.0
-1.9866933079506122 9.800665778412416 2.0
-1.9866933079506122 9.800665778412416 0.0
-1.9866933079506122 9.800665778412416 -2.0
;;
lattice 2 0 1 1 30 0.0 10.0 0.0 1 0 0 1 2.0 0
endpart
merge
write
end
