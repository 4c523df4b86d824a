c "e" is no keyword of type 7 nor a common one: the error ends the file
dyna3d
dynamats 1 7 g 9 e 1.0 ;
