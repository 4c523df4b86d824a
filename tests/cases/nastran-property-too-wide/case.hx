c A material identifier at the top of the eight columns: the property
c numbers of the beams' cards count on from it, past the columns, so the
c error comes before the first line, no deck is written and the run fails.
nastran
mof wide.bdf
nastmats 99999999 1 e 2e11 nu 0.3 ;
bsd 1 bna6 area 1 ixx 2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
mate 2
ibm 1 1 1 2 1 1 1 1 2 none 1
endpart
merge
write
end
