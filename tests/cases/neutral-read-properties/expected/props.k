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
*SECTION_SOLID
1,1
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
$ NODES
$
*NODE
1,0.0,0.0,0.0,7,7
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,7,7
5,0.0,0.0, 1.,7,7
6, 1.,0.0, 1.,0,0
7, 1., 1., 1.,0,0
8,0.0, 1., 1.,7,7
9, 2.,0.0,0.0,0,0
10, 2., 1.,0.0,0,0
11, 3.,0.0,0.0,0,0
12, 3., 1.,0.0,0,0
13,0.0, 5.,0.0,0,0
14, 1., 5.,0.0,0,0
15, 1., 6.,0.0,0,0
16,0.0, 6.,0.0,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_THICKNESS
1,2,2,9,10,3
0.005,0.005,0.005,0.005
*ELEMENT_SHELL
2,1,14,15,13,13
3,1,15,16,13,13
4,1,15,16,14,14
$
$ LOAD CURVES 
$
*DEFINE_CURVE
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
$
$ CONCENTRATED NODAL LOADS AND FOLLOWER FORCES
$
*LOAD_NODE_POINT
11,3,1,-500.0
*END
