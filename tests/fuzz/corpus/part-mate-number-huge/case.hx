c a part material far past the material records, then a display word over every material
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
mate 1e8
dms ;
endpart
end
