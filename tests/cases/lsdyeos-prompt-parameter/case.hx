c A command file that ends inside an equation of state: the prompt of
c the next keyword
lsdyna keyword
lsdyeos 1 2 a 3
