c a table of an odd number of values is refused
dist 2 table 0 1 2 ;
