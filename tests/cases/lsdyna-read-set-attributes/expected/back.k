*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ELASTIC
1,7850.123,2.0679E11,0.3012345,,,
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
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 1., 1.,0.0,0,0
4,0.0, 1.,0.0,0,0
5,0.0,0.0, 1.,0,0
6, 1.,0.0, 1.,0,0
7, 1., 1., 1.,0,0
8,0.0, 1., 1.,0,0
9,0.0,0.0, 2.,0,0
10, 1.,0.0, 2.,0,0
11, 1., 1., 2.,0,0
12,0.0, 1., 2.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,3,4,5,6,7,8
2,1,5,6,7,8,9,10,11,12
$
$ Node set 9       
$
*SET_NODE_LIST
9,0.,0.,0.,0.
1,2,3,4
$
$ Node set 10      
$
*SET_NODE_LIST
10,0.,0.,0.,0.
5,6,7,8
$
$ Face set 7       
$
*SET_SEGMENT
7,0.0,0.0,0.0,0.0
9,10,11,12,0.0,0.0,0.0,0.0
$
$ Face set 8       
$
*SET_SEGMENT
8,0.0,0.0,0.0,0.0
1,2,3,4,0.0,0.0,0.0,0.0
*END
