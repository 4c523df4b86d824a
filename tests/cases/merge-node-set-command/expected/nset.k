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
1,0.0,0.0,0.0,3,0
2,0.0,0.0, 1.,0,0
3,0.0, 1.,0.0,3,0
4,0.0, 1., 1.,0,0
5, 1.,0.0,0.0,3,0
6, 1.,0.0, 1.,0,0
7, 1., 1.,0.0,3,0
8, 1., 1., 1.,0,0
9,0.0,0.0, 2.,0,0
10,0.0, 1., 2.,0,0
11, 1.,0.0, 2.,0,0
12, 1., 1., 2.,0,0
13,0.0, 2.,0.0,3,0
14,0.0, 2., 1.,0,0
15, 1., 2.,0.0,3,0
16, 1., 2., 1.,0,0
17,0.0, 2., 2.,0,0
18, 1., 2., 2.,0,0
19, 2.,0.0,0.0,3,0
20, 2.,0.0, 1.,0,0
21, 2., 1.,0.0,3,0
22, 2., 1., 1.,0,0
23, 2.,0.0, 2.,0,0
24, 2., 1., 2.,0,0
25, 2., 2.,0.0,3,0
26, 2., 2., 1.,0,0
27, 2., 2., 2.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,2,6,8,4,9,11,12,10
3,1,3,7,15,13,4,8,16,14
4,1,4,8,16,14,10,12,18,17
5,1,5,19,21,7,6,20,22,8
6,1,6,20,22,8,11,23,24,12
7,1,7,21,25,15,8,22,26,16
8,1,8,22,26,16,12,24,27,18
$
$ CONCENTRATED NODAL LOADS AND FOLLOWER FORCES
$
*LOAD_NODE_POINT
9,3,1,5.0
*LOAD_NODE_POINT
10,3,1,5.0
*LOAD_NODE_POINT
17,3,1,5.0
*LOAD_NODE_POINT
11,3,1,5.0
*LOAD_NODE_POINT
12,3,1,5.0
*LOAD_NODE_POINT
18,3,1,5.0
*LOAD_NODE_POINT
23,3,1,5.0
*LOAD_NODE_POINT
24,3,1,5.0
*LOAD_NODE_POINT
27,3,1,5.0
$
$ Node set edit    
$
*SET_NODE_LIST_TITLE
edit                                                                            
1,0.,0.,0.,0.
1,3,4
$
$ Node set down    
$
*SET_NODE_LIST_TITLE
down                                                                            
2,0.,0.,0.,0.
5,4,3
$
$ Node set offs    
$
*SET_NODE_LIST_TITLE
offs                                                                            
3,0.,0.,0.,0.
25,24,23
$
$ Node set once    
$
*SET_NODE_LIST_TITLE
once                                                                            
4,0.,0.,0.,0.
1
$
$ Node set twice   
$
*SET_NODE_LIST_TITLE
twice                                                                           
5,0.,0.,0.,0.
4,1,3
$
$ Node set rep     
$
*SET_NODE_LIST_TITLE
rep                                                                             
6,0.,0.,0.,0.
2,3,1
$
$ Node set mat     
$
*SET_NODE_LIST_TITLE
mat                                                                             
7,0.,0.,0.,0.
1,5,7,3,2,6,8,4
9,11,12,10,15,13,16,14
18,17,19,21,20,22,23,24
25,26,27
$
$ Node set plane   
$
*SET_NODE_LIST_TITLE
plane                                                                           
8,0.,0.,0.,0.
1,3,5,7,13,15,19,21
25
$
$ Node set line    
$
*SET_NODE_LIST_TITLE
line                                                                            
9,0.,0.,0.,0.
1,5,19
$
$ Node set fixed   
$
*SET_NODE_LIST_TITLE
fixed                                                                           
10,0.,0.,0.,0.
1,3,5,7,13,15,19,21
25
$
$ Node set forced  
$
*SET_NODE_LIST_TITLE
forced                                                                          
11,0.,0.,0.,0.
9,10,17,11,12,18,23,24
27
$
$ Node set both    
$
*SET_NODE_LIST_TITLE
both                                                                            
12,0.,0.,0.,0.
5,7
$
$ Node set less    
$
*SET_NODE_LIST_TITLE
less                                                                            
13,0.,0.,0.,0.
1
$
$ Node set over    
$
*SET_NODE_LIST_TITLE
over                                                                            
14,0.,0.,0.,0.
3,4
$
$ Node set along   
$
*SET_NODE_LIST_TITLE
along                                                                           
15,0.,0.,0.,0.
1,5,19
*END
