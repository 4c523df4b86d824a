skin 1 2 6 5
skin 1 2 x
