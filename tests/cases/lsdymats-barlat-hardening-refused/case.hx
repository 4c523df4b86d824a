c Barlat's model takes hardening options 0 to 2 only: 3 is refused and
c ends the file
lsdyna keyword
lsdymats 1 33 e 2e5 hard 3 ;
