c The time-history blocks and the small groups of the fixed-format
c LS-DYNA deck on a block of 2 x 2 x 2 bricks: the nodes of a print block
c on the top face in two blocks (9-12, 23-24) and the solids of an element
c set in two (3-4, 8-8), announced on control card #20, after the sliding
c planes and before the load curves; a momentum deposition on the first
c brick (card #3), the four nonreflecting faces of the bottom (card #2),
c three ALE smoothing constraints (card #4) and two tracer particles
c (card #1), each group where the deck lays it out.
lsdyna fixed
mof groups.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
trp fixed point 1 1 1 ;
trp fixed point 2 0 1 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
npb 1 1 3 3 2 3
sc 2 1 1 2 3 3 k
mdep 1 1 1 2 2 2 1.0 2.0 3.0 0.5
nr 1 1 1 3 3 1
endpart
merge
eset top = lb 8 ;
eset top u lb 4 ;
eset top u lb 3 ;
epb s top
write
end
