c a triangular lattice on a plane at z = -10^300 under a triangle drawn at
c z = 0: the rows were sized from the centre's foot on the plane, 10^300
c from the boundary, unchecked, and the row bounds left one row running
c from -4.6e18 (past 10 s)
sd 1 plan 0 0 [-10**300] 0 0 1
curd 1 lp3 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ; ;
lattice 1 0 0 1 0 0.1 0.2 0 0 0 1 1 1.0 0
