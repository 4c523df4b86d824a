*KEYWORD
*TITLE
 BAR OF TWO BRICKS, PULLED,
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,1.0,1000.0,0.3,,,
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
2,0.0, 1.,0.0,6,0
3,0.0, 1., 1.,1,0
4,0.0,0.0, 1.,4,0
5, 1.,0.0,0.0,5,0
6, 1., 1.,0.0,3,0
7, 1., 1., 1.,0,0
8, 1.,0.0, 1.,2,0
9, 2.,0.0,0.0,5,0
10, 2., 1.,0.0,3,0
11, 2., 1., 1.,0,0
12, 2.,0.0, 1.,2,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
2,1,5,6,7,8,9,10,11,12
$
$ LOAD CURVES 
$
$
$ CONCENTRATED NODAL LOADS AND FOLLOWER FORCES
$
*LOAD_NODE_POINT
9,1,7,1.0
*LOAD_NODE_POINT
10,1,7,1.0
*LOAD_NODE_POINT
11,1,7,1.0
*LOAD_NODE_POINT
12,1,7,1.0
$
$ Node set 1       
$
*SET_NODE_LIST
1,0.,0.,0.,0.
1,2,3,4
$
$ Node set 2       
$
*SET_NODE_LIST
2,0.,0.,0.,0.
5,9,10,11,12
$
$ Node set ysym    
$
*SET_NODE_LIST_TITLE
ysym                                                                            
3,0.,0.,0.,0.
1,4,5,8,9,12
$
$ Node set zsym    
$
*SET_NODE_LIST_TITLE
zsym                                                                            
4,0.,0.,0.,0.
1,2,5,6,9,10
$
$ Solid Element set 3       
$
*SET_SOLID
3
2
*END
