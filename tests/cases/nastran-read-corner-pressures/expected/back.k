*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7850.0,2.057E+11,0.3,,,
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
2,7850.0,2.057E+11,0.3,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SHELL
2,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
5,0.0,0.0, 1.,0,0
6, 1.,0.0, 1.,0,0
7, 1., 1., 1.,0,0
8,0.0, 1., 1.,0,0
9,0.0,0.0,-1.,0,0
10, 1.,0.0,-1.,0,0
11, 1., 1.,-1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_THICKNESS
1,2,9,10,11,11
0.1,0.1,0.1,0.1
$
$ LOAD CURVES 
$
*DEFINE_CURVE
9,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
$
$ PRESSURE LOADS
$
*LOAD_SEGMENT
9,-2.0,0.0,9,10,11,11
*LOAD_SEGMENT
9,3.0,0.0,2,3,7,6
*END
