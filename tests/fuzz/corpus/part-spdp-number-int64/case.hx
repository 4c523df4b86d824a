c a spring-and-damper condition of a part numbered at the largest 64-bit
c integer: the table of definitions grew to its number, past 64 bits
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
spdp 1 1 1 2 2 2 9223372036854775807 s dx ;
endpart
end
