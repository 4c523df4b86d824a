$ an 8-node shell that gives two of its four mid-sides
*KEYWORD
*NODE
1, 0, 0, 0
2, 1, 0, 0
3, 1, 1, 0
4, 0, 1, 0
5, 0.5, 0, 0
6, 1, 0.5, 0
*ELEMENT_SHELL
1, 1, 1, 2, 3, 4, 5, 6, 0, 0
*END
