c a NASTRAN force set of nine digits given at the merge prompt
nastran
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
fc n 1 123456789 1.0 1 0 0 ;
write
end
