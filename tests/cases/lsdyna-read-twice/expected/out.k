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
$ DEFINITION OF MATERIAL     5
$
*MAT_ELASTIC
5,7800.0,2.100E+11,0.3,,,
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SHELL
5,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_ELASTIC
6,7800.0,2.100E+11,0.3,,,
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SHELL
6,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
6,6,6,0,6,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
5, 2.,0.0,0.0,0,0
6, 2., 1.,0.0,0,0
7,0.0,0.0,0.0,0,0
8, 1.,0.0,0.0,0,0
9, 1., 1.,0.0,0,0
10,0.0, 1.,0.0,0,0
11, 2.,0.0,0.0,0,0
12, 2., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,1,1,2,3,4
2,2,2,5,6,3
3,2,7,8,9,10
4,6,8,11,12,9
*END
