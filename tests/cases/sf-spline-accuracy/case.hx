c A block whose top face is put on a biquadratic B-spline surface with "sf"
c at "accuracy 2": the nodes are refined onto the exact surface
c z = (1 - x^2)(1 - y^2), not left on its sampled grid.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
accuracy 2
sd 1 bsps 2 2 0 0 0 1 1 1 ; 0 0 0 1 1 1 ;
-1 -1 0  0 -1 0  1 -1 0
-1 0 0  0 0 4  1 0 0
-1 1 0  0 1 0  1 1 0 ;
;
block 1 4; 1 4; 1 2; -0.7 0.7 -0.7 0.7 -1 0.8
sf 1 1 2 2 2 2 sd 1
endpart
merge
lsdyna keyword
write
end
