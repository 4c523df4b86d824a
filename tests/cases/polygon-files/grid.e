skin 1 2 6 5
Roof 2 3 7 6

skin 5,6,10,9
skin 6 7 11 10 6
Roof 3 4 12 11 7
Roof 1 15 2
