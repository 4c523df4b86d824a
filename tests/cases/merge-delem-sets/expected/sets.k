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
$ NODES
$
*NODE
1, 1.,0.0,0.0,0,0
2, 1.,0.0, 1.,0,0
3, 1., 1.,0.0,0,0
4, 1., 1., 1.,0,0
5, 2.,0.0,0.0,0,0
6, 2.,0.0, 1.,0,0
7, 2., 1.,0.0,0,0
8, 2., 1., 1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
$
$ Node set na      
$
*SET_NODE_LIST_TITLE
na                                                                              
1,0.,0.,0.,0.
1
$
$ Node set nb      
$
*SET_NODE_LIST_TITLE
nb                                                                              
2,0.,0.,0.,0.
1
$
$ Face set fa      
$
*SET_SEGMENT_TITLE
fa                                                                              
1,0.0,0.0,0.0,0.0
3,7,5,1,0.0,0.0,0.0,0.0
$
$ Face set fb      
$
*SET_SEGMENT_TITLE
fb                                                                              
2,0.0,0.0,0.0,0.0
3,7,5,1,0.0,0.0,0.0,0.0
$
$ Solid Element set ea      
$
*SET_SOLID_TITLE
ea                                                                              
1
1
$
$ Solid Element set eb      
$
*SET_SOLID_TITLE
eb                                                                              
2
1
*END
