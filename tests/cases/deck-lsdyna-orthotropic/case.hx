c Orthotropic materials in the deck: one by its axes (option 2, a point
c and two vectors), one anisotropic by its 21 constants
lsdyna keyword
mof ortho.k
lsdymats 1 2 ortho ea 1e5 eb 2e4 ec 2e4 prba 0.05 prca 0.05 prcb 0.3 gab 5e3 gbc 4e3 gca 5e3
  aopt 2 a1 1 a2 0 a3 0 d1 0 d2 1 d3 0 rho 1.6e-9 ;
lsdymats 2 2 ortho cmat 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 aopt 0 rho 2e-9 ;
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
mate 1
mt 2 1 1 3 2 2 2
endpart
merge
write
end
