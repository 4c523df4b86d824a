c ICFEP makes the parts quadratic, but "linear" after it before the part
c makes the part linear again: the ICFEP deck, which takes quadratic
c elements alone, would hold none of its elements, so none is written, and
c the run says why.
icfep
linear
mof out
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
end
