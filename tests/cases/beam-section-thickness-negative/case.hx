c a thickness below zero is refused: the word keeps its value
bsd 1 sthi 0.5 ;
bsd 1 sthi1 0 sthi2 -1 ;
