c "fsp" on a flat face of a quadratic part: no sphere passes through the
c points of an edge, and each edge gets its two-line warning, the part
c number after a blank.
quadratic
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
geop 1 1 1 2 2 1 i fsp
endpart
end
