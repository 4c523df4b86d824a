c "tmm" twice for material 1 before the merge phase: only the last total
c mass, 7, is used; the brick of volume 2 gets density 3.5 when the merge
c phase starts, and "mass" of its one (part, material) pair writes one row
c (mass 7, centre (0.5, 0.5, 1)) and no part, material or total line
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
tmm 1 5
tmm 1 7
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 2 ;
endpart
merge
mass
end
