c A node offset that puts a node number past the five columns of the MARC
c fields: an error before the first line, no deck, and the run fails.
marc
mof wide.dat
offset nodes 99990 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
write
end
