c A command file that ends after a keyword: the prompt of its value
dyna3d
dynamats 1 3 e 2e5 sigy
