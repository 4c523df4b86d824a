c A CRC grid file of the first of two parts: the title, the maker block
c (its telephone and address lines empty), the index ranges, the one tag
c and one line per grid node, i fastest; the second part is left out with
c a warning.
crc
title crc block
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
endpart
merge
write
end
