c a triangular lattice on a plane whose boundary has a point 418 above
c it: the rows' planes cut the raised sides far above the rows, no row
c met a crossing, and the rows ran on to the grid's edge, past 10 s
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 2.5 2.5 0 -2.5 2.5 4.176997e+02 -2.5 -2.5 0 ; ;
lattice 1 0 0 1 0 0.1 0.2 0 0 0 1 1 1.0 0
endpart
merge
end
