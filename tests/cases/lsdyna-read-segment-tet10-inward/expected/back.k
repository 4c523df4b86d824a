*KEYWORD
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
1,23
*PART
material type # 1  (Elastic)                                                    
1,1,1,0,1,0,0,0
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3,0.0, 1.,0.0,0,0
4,0.0,0.0, 1.,7,0
5, 0.5,0.0,0.0,0,0
6, 0.5, 0.5,0.0,0,0
7,0.0, 0.5,0.0,0,0
8,0.0,0.0, 0.5,7,0
9, 0.5,0.0, 0.5,7,0
10,0.0, 0.5, 0.5,7,0
*ELEMENT_SOLID
1,1
1,2,3,4,5,6,7,8,9,10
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
1,2.5,0.0,1,2,3,3,5
6,3,7
$
$ Node set held    
$
*SET_NODE_LIST_TITLE
held                                                                            
1,0.,0.,0.,0.
8,9,10,4
$
$ Face set 2       
$
*SET_SEGMENT
2,0.0,0.0,0.0,0.0
1,2,3,3,0.0,0.0,0.0,0.0
*END
