*KEYWORD
*CONTROL_TERMINATION
0.001,0,0.0,0.0,0.0
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7.800E-09,210000.0,0.3,,,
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
1,0.0,0.0, 1.,4,0
2, 1.,0.0, 1.,2,0
3, 1., 1., 1.,0,0
4,0.0, 1., 1.,1,0
5,0.0,0.0, 2.,4,0
6, 1.,0.0, 2.,2,0
7, 1., 1., 2.,0,0
8,0.0, 1., 2.,1,0
9,0.0,0.0,0.0,7,0
10,0.0, 1.,0.0,6,0
11, 1.,0.0,0.0,5,0
12, 1., 1.,0.0,3,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
2,1,9,11,12,10,1,2,3,4
$
$ LOAD CURVES 
$
*DEFINE_CURVE
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
$
$ PRESSURE LOADS
$
*LOAD_SEGMENT
1,100.0,0.0,5,6,7,8
$
$ Node set xsym    
$
*SET_NODE_LIST_TITLE
xsym                                                                            
1,0.,0.,0.,0.
1,4,5,8,9,10
$
$ Node set ysym    
$
*SET_NODE_LIST_TITLE
ysym                                                                            
2,0.,0.,0.,0.
1,2,5,6,9,11
$
$ Node set foot    
$
*SET_NODE_LIST_TITLE
foot                                                                            
3,0.,0.,0.,0.
9,10,11,12
$
$ Face set top     
$
*SET_SEGMENT_TITLE
top                                                                             
1,0.0,0.0,0.0,0.0
5,6,7,8,0.0,0.0,0.0,0.0
*END
