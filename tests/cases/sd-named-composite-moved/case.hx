c Two spheres named "ball" make the named composite 3; "sd 3" then defines
c another surface at its number. The composite moves to number 4 with a
c warning, and "ball" still names it: the face i = 1 goes onto the nearer
c member (radius 2), the face i = 2 onto the new surface 3 (radius 5).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd ball 1 sp 0 0 0 1
sd ball 2 sp 0 0 0 2
sd 3 sp 0 0 0 5
block 1 2; 1 2; 1 2; -1 1 -1 1 -1 1
sf 1 1 1 1 2 2 sd ball
sf 2 1 1 2 2 2 sd 3
endpart
merge
write
end
