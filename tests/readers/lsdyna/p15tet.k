$ a 15-node wedge as gmsh writes it (its nodes run on from the card of
$ its id and part), two ten-node tetrahedra of their corners alone that
$ share a face (their mid-sides made, the face's once), and one of ten
$ nodes
*KEYWORD
*NODE
1, 10, 0, 0
2, 11, 0, 0
3, 10, 1, 0
4, 10, 0, 1
5, 11, 0, 1
6, 10, 1, 1
7, 10.5, 0, 0
8, 10.5, 0.5, 0
9, 10, 0.5, 0
10, 10.5, 0, 1
11, 10.5, 0.5, 1
12, 10, 0.5, 1
13, 10, 0, 0.5
14, 11, 0, 0.5
15, 10, 1, 0.5
      21            13.0             0.0             0.0
      22            14.0             0.0             0.0
      23            13.0             1.0             0.0
      24            13.0             0.0             1.0
      25            14.0             1.0             1.0
      31            16.0             0.0             0.0
      32            17.0             0.0             0.0
      33            16.0             1.0             0.0
      34            16.0             0.0             1.0
      35            16.5             0.0             0.0
      36            16.5             0.5             0.0
      37            16.0             0.5             0.0
      38            16.0             0.0             0.5
      39            16.5             0.0             0.5
      40            16.0             0.5             0.5
*ELEMENT_SOLID_P15
1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 
13, 14, 15, 10, 11, 12
*ELEMENT_SOLID_TET4TOTET10
       2       2
      21      22      23      24
       3       2
      22      25      23      24
       4       2
      31      32      33      34      35      36      37      38      39      40
*END
