c A MARC temperature table whose first pair is cut off by the end of the
c file: the prompt names the second item
marc
marcmats 1 stm isots temp vyldtemp 250
