c a memory size beyond 64 bits: "*KEYWORD 9223372036854775807000000"
lsdyna keyword
lsnwds 1e30
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
