c a quad lattice on a plane inside a boundary that crosses itself (a point
c drawn out to y = 178): nodes outside it had no crossing ahead, so the
c rings grew to the grid's limit, 5.6 GB and more. The boundary winds
c round the centre 0 times: the centre lies outside the region
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0.0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 178.463 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ; ;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
endpart
merge
write
end
