c An aquad region of material -2 is refused at its material: its shells
c would read as the faces of an interface to every deck, which would leave
c the region out without a word (a deck of its nodes and no element).
abaqus
mof sq.inp
sd 1 plan 0 0 0 0 0 1
aquad 1 -2 0 0 1 1 4
0
0 0 0
2 0 0
2 2 0
0 2 0
merge
write
end
