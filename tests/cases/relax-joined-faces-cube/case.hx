c the six faces of a block joined with "&" in one "relax": the faces, their seams and corners relaxed as one surface; without a surface the box edges and corners round off
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5;1 3 5;1 3 5;0 1 2;0 1 2;0 1 2
relax 1 1 1 1 3 3 & 3 1 1 3 3 3 & 1 1 1 3 1 3 & 1 3 1 3 3 3 & 1 1 1 3 3 1 & 1 1 3 3 3 3 2 0 0.5
endpart
merge
write
end
