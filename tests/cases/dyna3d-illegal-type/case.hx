c Type 29 has no reader: the type stays in the header and the error ends
c the file
dyna3d
dynamats 5 29 e 1 ;
