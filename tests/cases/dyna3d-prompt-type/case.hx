c A command file that ends after the material number: the prompt of the
c type shows at the terminal
dyna3d
dynamats 1
