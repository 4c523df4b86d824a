c The blocks of merge-sliding-interface with "merg": the sides of the
c interface merge, 9 nodes go.
lsdyna keyword
mof slide.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sid 1 sl merg ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
si 3 1 1 3 3 3 1 s ;
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
si 1 1 1 1 3 3 1 m ;
endpart
merge
stp 1e-6
end
