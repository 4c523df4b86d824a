c A refused value is not stored: after the error on "lctm -3" (the file
c suspended under "errmod 2", then resumed) the time-step card carries
c the load curve it had
errmod 2
lsdyna keyword
mof opts.k
endtim 1e-3
lctm -3
dtinit 1e-6
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
