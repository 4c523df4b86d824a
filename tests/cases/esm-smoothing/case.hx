c Elliptic smoothing: a plane face with no sources is smoothed by plain
c Winslow sweeps (the displaced node goes back to the grid); three faces
c joined at a box corner with corner sources (alpha 0.5, beta 1); an "esmp"
c edge source (cubic decay) at the first end of an edge pulls the face
c nodes near that end.
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5;1 3 5;1 2;0 1 2;0 1 2;0 1
pb 2 2 1 2 2 1 xy 1.3 0.7
esm 1 1 1 3 3 1 50 1e-9 1 0 0
endpart
block 1 3 5;1 3 5;1 3 5;3 4 5;0 1 2;0 1 2
esm 1 1 1 3 3 1 & 1 1 1 3 1 3 & 1 1 1 1 3 3 20 0 1 0.5 1
endpart
block 1 5 9;1 5 9;1 2;6 7 8;0 1 2;0 1
esmp 1 1 1 2 1 1 0 2 0.3
esm 1 1 1 3 3 1 10 0 1 0 0
endpart
merge
write
end
