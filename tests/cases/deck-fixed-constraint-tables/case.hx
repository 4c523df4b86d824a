c The constraint tables of the fixed-format LS-DYNA deck on a block of
c 2 x 2 x 2 bricks: the nodes of the top face slide on the plane normal to
c z, those of the face x = 0 along its normal (the later condition for the
c nodes on both), those of the face y = 0 are fixed in x of a local vector
c system. Two sliding boundary plane cards (a plane, a line) after the
c node and element cards, the nodes coded 8 and 9 for them; nine single
c point constraints in system 1, the system after the local systems (none
c here) given by its x vector and the cross product; control card #2
c counts 9 constraints, 1 system and 2 sliding planes.
lsdyna fixed
mof s.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
sfb 1 1 3 3 3 3 m n n
sfb 1 1 1 1 3 3 m n t
sfb 1 1 1 3 1 3 m i dx 1 ;
endpart
merge
write
end
