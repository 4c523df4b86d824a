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
*SECTION_BEAM
3,1,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,0,0,0,0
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
9, 2.,0.0,0.0,0,0
10, 2., 1.,0.0,0,0
11, 0.5, 0.5, 1.,0,0
12, 3., 0.5,0.0,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,2,2,9,10,3
2,2,9,12,10,10
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,3,5,6,0,0,0,0,0
$
$ Node set 7       
$
*SET_NODE_LIST
7,0.,0.,0.,0.
3
$
$ Face set 1       
$
*SET_SEGMENT
1,0.0,0.0,0.0,0.0
10,3,2,9,0.0,0.0,0.0,0.0
10,9,12,12,0.0,0.0,0.0,0.0
1,4,3,2,0.0,0.0,0.0,0.0
8,4,3,7,0.0,0.0,0.0,0.0
6,5,8,7,0.0,0.0,0.0,0.0
7,3,2,6,0.0,0.0,0.0,0.0
5,8,4,1,0.0,0.0,0.0,0.0
*END
