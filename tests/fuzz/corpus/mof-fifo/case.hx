c a deck named by a FIFO that no process reads: the open waited for ever
lsdyna keyword
mof out.k
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
