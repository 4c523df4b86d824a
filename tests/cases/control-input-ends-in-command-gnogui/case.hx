c A command file that ends inside a command: the command was left
c incomplete, an error of the run
sd 5 nurbs
