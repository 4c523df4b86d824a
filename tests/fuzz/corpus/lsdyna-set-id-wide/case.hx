c A keyword deck whose node, segment and solid set ids take ten columns
c (the offsets of the sets near 10^9): read back, the sets whose ids no
c name of 8 characters holds are named by their kinds' tags and a serial
lsdyna keyword
offset fsets 999999998 ;
offset nsets 999999998 ;
offset esets 999999998 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
fset 1 1 2 3 2 2 or fs
nset 1 1 1 3 2 1 or ns
eset 1 1 1 3 2 2 or es
endpart
merge
write
end
