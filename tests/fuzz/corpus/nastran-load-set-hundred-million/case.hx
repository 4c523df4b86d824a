c a NASTRAN load set of nine digits: "SET ********" in the case control
nastran
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pr 1 1 2 2 2 2 100000000 2.5
endpart
merge
write
end
