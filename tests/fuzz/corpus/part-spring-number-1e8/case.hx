c a spring of a part numbered far past what its table may hold
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
spring 1e8 ;
endpart
end
