upper          1       2       3       4
lower          5       6       7       8
