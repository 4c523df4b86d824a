top 1 2 3 4
top 2 5 3
