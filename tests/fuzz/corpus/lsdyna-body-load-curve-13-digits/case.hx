c a body-load curve of 13 digits in the keyword deck, and a warning of it
c with "********"
lsdyna keyword
xgrav 2.0 1e12
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
