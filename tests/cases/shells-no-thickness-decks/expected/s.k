*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7.800E-09,210000.0,0.3,,,
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SHELL
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ELASTIC
2,7.800E-09,210000.0,0.3,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SHELL
2,0,0.0,0.0,0.0,0.0,0
0.05,0.05,0.05,0.05,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,7.800E-09,210000.0,0.3,,,
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SHELL
3,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,3,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0, 1.,0.0,0,0
3, 1.,0.0,0.0,0,0
4, 1., 1.,0.0,0,0
5, 2.,0.0,0.0,0,0
6, 2., 1.,0.0,0,0
7, 3.,0.0,0.0,0,0
8, 3., 1.,0.0,0,0
9, 4.,0.0,0.0,0,0
10, 4., 1.,0.0,0,0
11, 5.,0.0,0.0,0,0
12, 5., 1.,0.0,0,0
13, 6.,0.0,0.0,0,0
14, 6., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,3,4,2
2,1,3,5,6,4
3,2,7,9,10,8
*ELEMENT_SHELL_THICKNESS
4,3,11,13,14,12
0.02,0.02,0.02,0.02
*END
