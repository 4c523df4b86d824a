c A node offset that puts a node ID past the eight columns of the NEUTRAL
c cards: an error before the first line, no file, and the run fails.
neutral
mof wide.neu
offset nodes 99999990 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
write
end
