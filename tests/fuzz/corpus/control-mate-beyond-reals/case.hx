c a default material beyond 64 bits: CHEXA, MAT and DYNA3D cards of
c asterisks and 19 digits
mate [2**1023]
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
nastran
write
end
