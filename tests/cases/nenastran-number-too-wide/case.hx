c A node offset that puts the node numbers past the eight columns of the
c element cards: the error comes before the first line, no deck is written
c and the run fails; never a field of asterisks or a cut number.
ne/nastran
mof wide.bdf
offset nodes 99999990 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
