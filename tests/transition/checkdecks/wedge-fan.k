$ The unit cube as three wedges written as bricks, fanned from its edge at
$ x = 1, z = 0: each brick's first face is that edge, held by all three.
*KEYWORD
*NODE
1,1.0,0.0,0.0
2,1.0,1.0,0.0
3,0.0,0.0,0.0
4,0.0,1.0,0.0
5,0.0,0.0,1.0
6,0.0,1.0,1.0
7,0.5,0.0,1.0
8,0.5,1.0,1.0
9,1.0,0.0,1.0
10,1.0,1.0,1.0
*ELEMENT_SOLID
1,1,1,2,2,1,5,6,4,3
2,1,1,2,2,1,7,8,6,5
3,1,1,2,2,1,9,10,8,7
*END
