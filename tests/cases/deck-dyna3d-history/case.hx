c The output selections of a DYNA3D deck: a plate of 2 x 2 shells with
c two cross sections along its lines (1 and 3: a card of the node and
c element counts, then the nodes and the shells), node time histories on
c two of its edges' nodes, a row of three bricks beside it; time
c histories of the shells 1, 3 and 4 and of the bricks 1 and 3. Each
c group is the runs of consecutive numbers, counted on control card #3;
c the cross sections are counted on card #4 field 7.
dyna3d
mof hist.d3
dynamats 1 1 shell e 2.1e11 pr 0.3 rho 7800 shth 0.1 ;
dynamats 2 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
mate 1
csf 2 1 1 2 3 1 1 2
csf 1 1 1 1 3 1 3 3
npb 1 1 1 2 1 1
npb 3 3 1 3 3 1
endpart
block 1 2 3 4; 1 2; 1 2; 5 6 7 8; 0 1; 0 1
mate 2
endpart
merge
eset es = ls 1 3 4 ;
epb s es
eset bs = lb 1 3 ;
epb s bs
write
end
