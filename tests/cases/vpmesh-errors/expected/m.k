*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ELASTIC
2,7800.0,2.100E+11,0.3,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SHELL
2,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,7800.0,2.100E+11,0.3,,,
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SHELL
3,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_ELASTIC
4,7800.0,2.100E+11,0.3,,,
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SHELL
4,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
4,4,4,0,4,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
5, 2., 0.5,0.0,0,0
6, 1.5, 1.5,0.0,0,0
7, 3.,0.0,0.0,0,0
8, 10.,0.0,0.0,0,0
9, 11., 1.,0.0,0,0
10, 11.,0.0,0.0,0,0
11, 10., 1.,0.0,0,0
12, 9.8, 0.5,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,2,1,2,3,4
2,2,2,5,6,6
3,2,4,1,2,2
4,2,6,4,2,2
*END
