c A point list of "lcd" ended by ":" in a command file: its message lacks
c the " error" of the others, and the error is counted all the same
lcd 1 0 0 1 1 :
