c The fabric's coefficients are a value (type 0) or a load curve (type 1):
c type 2 is refused and ends the file
lsdyna keyword
lsdymats 1 34 flc 0 0.5 fac 2 ;
