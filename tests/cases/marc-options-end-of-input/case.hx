c A MARC soil analysis cut off by the end of the file after its type:
c the prompt of the soil stress answer, then the end of input
marc
marcopts
pore 1
