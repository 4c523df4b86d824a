c The fabric's reduction factor is a value (type 0) or a load curve
c (type 1): type 5 is refused and ends the file
lsdyna keyword
lsdymats 1 34 tsrfac 1 4 tsrfac 5 ;
