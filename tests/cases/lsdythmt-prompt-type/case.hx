c A command file that ends after the number of a thermal material: the
c prompt of its type
lsdyna keyword
lsdythmt 4
