c An aquad region is meshed with 4-node shells whatever the element
c order: after "quadrati" the first aquad part says so (it was unsaid),
c the second no more; the block beside them is of 20-node bricks.
quadrati
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.5 0.5 0 1 4
0
0 0 0 1 0 0 1 1 0 0 1 0
aquad 1 1 2.5 0.5 0 1 4
0
2 0 0 3 0 0 3 1 0 2 1 0
block 1 2;1 2;1 2;0 1;0 1;1 2
endpart
merge
info
end
