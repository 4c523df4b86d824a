*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7850.0,2.100E+11,0.3,,,
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,7,0
2, 1.,0.0,0.0,5,0
3, 1., 1.,0.0,3,0
4,0.0, 1.,0.0,6,0
5,0.0,0.0, 1.,4,0
6, 1.,0.0, 1.,2,0
7, 1., 1., 1.,0,0
8,0.0, 1., 1.,1,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
$
$ PRESSURE LOADS
$
*LOAD_SEGMENT
9,5.0,0.0,2,3,7,6
$
$ Node set xsym    
$
*SET_NODE_LIST_TITLE
xsym                                                                            
1,0.,0.,0.,0.
1,4,5,8
$
$ Node set ysym    
$
*SET_NODE_LIST_TITLE
ysym                                                                            
2,0.,0.,0.,0.
1,2,5,6
$
$ Node set foot    
$
*SET_NODE_LIST_TITLE
foot                                                                            
3,0.,0.,0.,0.
1,2,3,4
*END
