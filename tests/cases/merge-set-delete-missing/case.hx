c "delset" of a name that no set of the kind has, on a block of 2 x 2 x 2
c bricks: an element set of that name does not make it a face set, and
c after the error the run stops counting.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
eset lower = lb 1 3 5 7 ;
delset face lower
esetinfo
end
