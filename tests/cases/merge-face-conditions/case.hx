c Face conditions given at the merge prompt on the top faces of a block
c of 2 x 2 x 2 bricks (a face set of the part phase) and on a face set of
c the merge phase: a pressure on each, written as *LOAD_SEGMENT cards of
c the faces' corners; a traction on the top set, written on its segment
c set; a heat flux with a load curve that is not defined warns and is
c still stored; a negative load curve of a flux ends the run.
lsdyna keyword
mof faces.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fset 1 1 3 3 3 3 or top
endpart
merge
fset side = lb6 1 3 ; ;
pr top 3 2.5
pr side 4 1.0
tract top 5 7.0 0 0 2
fl top 9 1.5
write
fl top -2 1.0
end
