c A cohesive zone on one shell alone: every edge of it is marked, but no
c other marked shell shares an edge with it, so no cohesive shell is made
c and the deck has no heading for them, only the shell's own.
lsdyna keyword
mof one.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 1.0e9 pr 0.3 rho 1000 ;
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0 ;
chz 1 1 1 2 2 1 2
endpart
merge
write
end
