c A timetemp property whose sets are followed by another keyword in place
c of ";" is refused and ends the file
marc
marcmats 1 stm timetemp e 1 2 3 10 20 ; pr 4 5 6 10 20 ; ;
