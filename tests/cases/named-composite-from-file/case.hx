c Two spheres named "ball" make the named composite 3; "stlsd 3" then reads
c two solids from a file into surfaces 3 and 4. Each time a solid would
c overwrite the composite it moves on to the number after the table with a
c warning (3 to 4, then 4 to 5), and "ball" still names it: the face i = 1
c goes onto the nearer member (radius 2).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd ball 1 sp 0 0 0 1
sd ball 2 sp 0 0 0 2
stlsd 3 two.stl ;
block 1 2; 1 2; 1 2; -1 1 -1 1 -1 1
sf 1 1 1 1 2 2 sd ball
endpart
merge
write
end
