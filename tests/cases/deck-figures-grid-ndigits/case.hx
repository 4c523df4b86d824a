c The NASTRAN deck writes its GRID* coordinates in seven figures where they keep every
c element, and in every figure the 16 columns hold once ndigits asks for more than seven.
block 1 4;1 2;1 2;0 1;0 1;0 1
endpart
merge
nastran
mof short.bdf
write
ndigits 14
mof digits.bdf
write
end
