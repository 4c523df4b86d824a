*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7800.0,2.100E+11,0.3,,,
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SHELL
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0, 0.5,0.0,0,0
3,0.0, 1.,0.0,0,0
4, 0.5,0.0,0.0,0,0
5, 0.5, 0.5,0.0,0,0
6, 0.5, 1.,0.0,0,0
7, 1.,0.0,0.0,0,0
8, 1., 0.5,0.0,0,0
9, 1., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,4,5,2
2,1,4,7,8,5
3,1,2,5,6,3
4,1,5,8,9,6
*END
