c A pore-collapse equation of state given the load curve 0: refused, and
c no other equation of state starts from the rest of the line
lsdyna keyword
lsdyeos 1 11 mu1 0.5 lcvir 7 ;
lsdyeos 2 11 lccru 0 lsdyeos 3 2 ;
