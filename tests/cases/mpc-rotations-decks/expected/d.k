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
0.1,0.1,0.1,0.1,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0, 1.,0.0,0,0
3, 1.,0.0,0.0,0,0
4, 1., 1.,0.0,0,0
5,0.0, 2.,0.0,0,0
6, 1., 2.,0.0,0,0
7, 2.,0.0,0.0,0,0
8, 2., 1.,0.0,0,0
9, 2., 2.,0.0,0,0
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_THICKNESS
1,1,1,3,4,2
0.1,0.1,0.1,0.1
2,1,2,4,6,5
0.1,0.1,0.1,0.1
3,1,3,7,8,4
0.1,0.1,0.1,0.1
4,1,4,8,9,6
0.1,0.1,0.1,0.1
$
$ NODAL CONSTRAINTS 
$
*SET_NODE_LIST
1,0.,0.,0.,0.
1,3,7
*CONSTRAINED_NODE_SET
1,1
$
$ Node set low     
$
*SET_NODE_LIST_TITLE
low                                                                             
3,0.,0.,0.,0.
1,3,7
$
$ Node set high    
$
*SET_NODE_LIST_TITLE
high                                                                            
4,0.,0.,0.,0.
5,6,9
*END
