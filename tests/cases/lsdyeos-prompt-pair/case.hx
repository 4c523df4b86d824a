c A command file that ends inside a pair list of an equation of state:
c the prompt of the next excess compression
lsdyna keyword
lsdyeos 1 11 virgin 0.1 100
