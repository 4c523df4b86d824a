$ A unit cube beside two bricks of half its height: the cube's face at
$ x = 1 is whole where theirs are two, a node of theirs hanging in it.
*KEYWORD
*NODE
1,0.0,0.0,0.0
2,1.0,0.0,0.0
3,1.0,1.0,0.0
4,0.0,1.0,0.0
5,0.0,0.0,1.0
6,1.0,0.0,1.0
7,1.0,1.0,1.0
8,0.0,1.0,1.0
9,2.0,0.0,0.0
10,2.0,1.0,0.0
11,2.0,0.0,1.0
12,2.0,1.0,1.0
13,1.0,0.0,0.5
14,1.0,1.0,0.5
15,2.0,0.0,0.5
16,2.0,1.0,0.5
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
2,1,2,9,10,3,13,15,16,14
3,1,13,15,16,14,6,11,12,7
*END
