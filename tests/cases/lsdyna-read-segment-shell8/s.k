*KEYWORD
$ An 8-node shell whose segment begins at its third corner.
*NODE
1,0.0,0.0,0.0
2,1.0,0.0,0.0
3,1.0,1.0,0.0
4,0.0,1.0,0.0
5,0.5,0.0,0.0
6,1.0,0.5,0.0
7,0.5,1.0,0.0
8,0.0,0.5,0.0
*ELEMENT_SHELL
       1       1       1       2       3       4       5       6       7       8
*SET_SEGMENT
         1
         3         4         1         2
*END
