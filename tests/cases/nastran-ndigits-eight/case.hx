c "ndigits 8" asks for more figures than the seven of the GRID* fields'
c short form: every coordinate takes all the figures its 16 columns hold
c (0.33333333333333 for a third, not 0.3333333).
nastran
ndigits 8
block 1 4;1 2;1 2;0 1;0 1;0 1;
endpart
merge
mof n.bdf
write
end
