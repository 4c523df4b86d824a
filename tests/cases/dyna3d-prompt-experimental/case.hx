c Type 0 asks for the experimental type
dyna3d
dynamats 1 0
