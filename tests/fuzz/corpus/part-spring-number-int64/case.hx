c a spring of a part numbered at the largest 64-bit integer
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
spring 9223372036854775807 ;
endpart
end
