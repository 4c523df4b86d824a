c a triangular lattice on a surface that does not exist: its rows found
c no plane to cross the boundary in and filled their whole grid, 16
c million nodes for a region of 2000 cells
lsdyna keyword
mof lat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -800.939 -2.5 0 -2.5 -2.5 0 ; ;
lattice 1 0 0 1000000 0 0.1 0.2 0 0 0 1 1 1.0 0
endpart
merge
write
end
