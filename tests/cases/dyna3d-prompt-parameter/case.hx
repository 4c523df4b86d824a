c A command file that ends inside a material: the prompt of the next
c keyword
dyna3d
dynamats 1 3 e 2e5
