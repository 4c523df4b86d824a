c Mass properties of a model of a unit cube brick (material 1, density 2,
c then 20 from "tmm 1 20" before the merge phase: volume 1), two unit
c square shells at z = 0 from x = 2 to 4 (material 2, density 3, no
c thickness: 1) and one 2-node beam from (0, 3, 0) to (2, 3, 0) (material
c 3, density 4, sections 1 x 1 and 1 x 3: end areas 1 and 3).
c "tmass": the brick's nodes 20/8 = 2.5 each; the shells' nodes 0.75 at
c x = 2 and 4 and 1.5 at x = 3; the beam's ends (11 + 3) 2 4 / 24 = 4.6667
c and (33 + 1) 2 4 / 24 = 11.333. MASS 20 + 6 + 16 = 42, VOLUME
c 1 + 2 + 4 = 7; x = (20 0.5 + 6 3 + 11.333 2) / 42 = 1.20635, y =
c (10 + 3 + 16 3) / 42 = 1.45238, z = 10 / 42 = 0.238095; ixx = 76.0238,
c iyy = 58.8307, izz = 119.616, ixy = -8.41270, ixz = 7.06349, iyz =
c 9.52381 (the sums over the 16 nodes, computed apart).
c "pmass" with the brick's part hidden: MASS 22, VOLUME 6, x = (18 +
c 22.667) / 22 = 1.84848, y = (3 + 48) / 22 = 2.31818, z = 0.
c "mass": the shell row (its solid from z = -0.5 to 0.5) at (3, 0.5, 0),
c the beam row x = 2 ((2 0 + 2) 1 + (2 2 + 0) 3) / 6 / 4 = 1.1667, the
c total x = (10 + 18 + 16 1.1667) / 42 = 1.1111.
c "tmm 3 8": the beam's volume 4 gives density 2, so "tmass" then has MASS
c 20 + 6 + 8 = 34 and x = (10 + 18 + 5.6667 2) / 34 = 1.15686; "tmm 2 12":
c the shells' volume 2 (their solids) gives density 6, read back by "mass"
c as the shells' row mass 12 and the total 40; "tmm 7 1" for a material
c without elements: no volume.
c "pinfo", "info" and "size" of the same model
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 3 ;
lsdymats 3 1 struct beam elfom hl e 2.1e11 pr 0.3 rho 4 ;
tmm 1 20
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 2 ; -1 ; 2 4 ; 0 1 ; 0 ;
mate 2
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 2 ; 3 4 ; 0 1 ;
mate 0
ibm 1 1 1 2 1 1 1 1 3 none sthi 1 tthi1 1 tthi2 3 1
endpart
merge
tmass
rp 1
pmass
ap 1
cent
mass
tmm 3 8
tmass
tmm 2 12
mass
tmm 7 1
pinfo
info
size
end
