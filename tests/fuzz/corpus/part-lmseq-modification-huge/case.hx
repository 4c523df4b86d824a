c a modification of an index region far past any index a part may have
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
lmseq j 1 1e20
endpart
end
