c A point segment of "flcd" ended by ":" in a command file: its message
c lacks the " error" of the others, and the error is counted all the same
flcd 2 sine 3 1 1 lp 0 0 1 1 :
