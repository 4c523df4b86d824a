c A plus of 12 points whose orientation point (0, 0) lies outside it, in a
c corner between two arms: the point turns the outline round, the side
c kept is the net about the plus, and the region is refused with that
c cause.
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0 0 1 1 12
0
1 0 0
2 0 0
2 1 0
3 1 0
3 2 0
2 2 0
2 3 0
1 3 0
1 2 0
0 2 0
0 1 0
1 1 0
end
