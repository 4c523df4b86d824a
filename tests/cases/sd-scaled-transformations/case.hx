c Surfaces given through a transformation that scales: the plane's normal
c and the cylinder's axis are stored of unit length, so the face at z = 1
c goes to the plane z = 2 (as "sd" and as a part's own surface) and the
c face at x = 0.5 to the cylinder of radius 1.
sd 1 xyplan zsca 2 mz 2 ;
sd 2 zcy 1 zsca 3 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
sf 1 1 2 2 2 2 sd 1
endpart
block 1 2; 1 2; 1 2; 0 0.5; -0.5 0.5; 3 4
sf 2 1 1 2 2 2 sd 2
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
sf 1 1 2 2 2 2 xyplan zsca 2 mz 2 ;
endpart
merge
lsdyna keyword
write
end
