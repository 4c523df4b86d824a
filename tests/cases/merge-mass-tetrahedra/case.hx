c Mass properties after "alltets": a unit cube of density 2 and, apart, a
c cube of side 0.001 and density 1e-12 (mass 1e-21), each split into five
c tetrahedra, stored as bricks that repeat corners. A tetrahedron's mass
c goes in quarters to its four distinct corners: the four corners of the
c central tetrahedron (volume 1/3) get 2 (1/3) / 4 + 3 2 (1/6) / 4 = 5/12
c each, the other four 2 (1/6) / 4 = 1/12. So "tmass" of the unit cube
c alone gives MASS 2, VOLUME 1, the centroid (0.5, 0.5, 0.5) and, every
c node 0.5 from it along each axis, ixx = iyy = izz = 2 (0.25 + 0.25) =
c 1 with products 0 (shown masked where rounding leaves 1e-17).
c "pmass" of the small cube: a mass of 1e-21 is a mass (against the sum
c of its nodal masses), with ixx = 1e-21 (0.0005^2 2) = 5e-28.
c "mass": both rows and the total
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 1e-12 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 5 5.001 ; 0 0.001 ; 0 0.001 ;
mate 2
endpart
merge
alltets
info
rp 2
tmass
rp 1
ap 2
pmass
mass
end
