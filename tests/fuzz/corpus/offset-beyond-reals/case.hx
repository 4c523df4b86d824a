c offsets beyond 64 bits passed "must be non-negative" saturated, and the
c deck writers added the mesh's numbers to them
offset nodes 1e38 ;
offset bricks [10**300] ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
nastran
write
end
