c A command file that ends after the material number of an equation of
c state: the prompt of its type
dyna3d
dynaeos 1
