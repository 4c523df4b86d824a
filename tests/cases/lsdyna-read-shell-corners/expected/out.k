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
*SECTION_BEAM
2,1,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,0,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,7,7
2, 1.,0.0,0.0,3,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
5, 2.,0.0,0.0,0,0
6, 2., 1.,0.0,0,0
7, 3.,0.0,0.0,0,0
8, 3., 1.,0.0,0,0
9, 4.,0.0,0.0,0,0
10, 4., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_THICKNESS
1,1,1,2,3,4
1.5,1.5,1.5,1.5
*ELEMENT_SHELL_BETA
2,1,2,5,6,3
2.0,2.0,2.0,2.0,30.0
*ELEMENT_SHELL_THICKNESS
3,1,5,7,8,6
1.0,2.0,3.0,4.0
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,2,7,9,10,1,0,0,0
2,2,8,10,0,0,0,0,0
$
$ Node set 10      
$
*SET_NODE_LIST_TITLE
fixed edge                                                                      
10,0.,0.,0.,0.
1,4
$
$ Face set 12      
$
*SET_SEGMENT
12,0.0,0.0,0.0,0.0
1,2,3,4,0.0,0.0,0.0,0.0
$
$ Shell Element set SH13    
$
*SET_SHELL_LIST
13,0.,0.,0.,0.
1,3
*END
