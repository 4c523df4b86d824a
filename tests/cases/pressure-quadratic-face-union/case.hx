c A face set of the top faces of two 20-node bricks, the first face given
c once and then again with the second ("U": each face once), and a
c pressure of 1.5 on it: the NASTRAN deck's PLOAD4 cards, one per face with
c the corner node G1 and the one across from it, G34, and the ANSYS deck's
c SFE cards, one per face with its face number and the value at its four
c corners
nastran
mof q.bdf
quadratic
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
endpart
merge
fset top = qb6 1 ; ;
fset top U qb6 1 2 ; ;
pr fset top 1 1.5
write
ansys
mof q.ans
write
end
