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
11, 3.,0.0,0.0,0,0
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
$
$ Node set lsnd0001
$
*SET_NODE_LIST_TITLE
lsnd0001                                                                        
3,0.,0.,0.,0.
1,2
$
$ Node set 1       
$
*SET_NODE_LIST
1,0.,0.,0.,0.
5,6,7
$
$ Node set 2       
$
*SET_NODE_LIST
2,0.,0.,0.,0.
8
$
$ Shell Element set SH13    
$
*SET_SHELL_LIST
13,0.,0.,0.,0.
1
$
$ Shell Element set SH1     
$
*SET_SHELL_LIST
1,0.,0.,0.,0.
1
$
$ Solid Element set BR1     
$
*SET_SOLID
1
1
*END
