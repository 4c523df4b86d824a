c Pressures of a NASTRAN deck as PLOAD4 cards: the top faces of two bricks
c (G1 and the opposite corner G34), a face of a wedge collapsed from a
c brick (its triangle: G1 alone, P4 blank), a face of a tetrahedron (G34 the
c corner off the face), and the shell faces of a plate of 2 x 2 shells, a
c run of three equal pressures in one set written with THRU and the fourth
c in another set alone; the shells' card before a solid face read after
c them is written first.
nastran
mof pres.bdf
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
pr 1 1 2 3 2 2 1 1.5
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
pr 1 1 1 1 2 2 1 2.5
pr 1 2 1 2 2 2 1 3.5
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 6.5 0.5 1
pb 1 2 1 2 2 1 x 6.5
pr 1 1 1 2 2 1 1 4.5
endpart
block 1 2 3; 1 2 3; 1; 9 10 11; 0 1 2; 0
th 1 1 1 3 3 1 0.1
pr 1 1 1 3 2 1 2 5.5
pr 1 2 1 2 3 1 2 5.5
pr 2 2 1 3 3 1 3 5.5
endpart
merge
stp 0.0001
write
end
