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
1,0.0,0.0, 1.,0,0
2,0.0, 1., 1.,0,0
3, 1.,0.0, 1.,0,0
4, 1., 1., 1.,0,0
5,0.0,0.0, 2.,0,0
6,0.0, 1., 2.,0,0
7, 1.,0.0, 2.,0,0
8, 1., 1., 2.,0,0
9,0.0,0.0, 3.,0,0
10,0.0, 1., 3.,0,0
11, 1.,0.0, 3.,0,0
12, 1., 1., 3.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,3,4,2,5,7,8,6
2,1,5,7,8,6,9,11,12,10
$
$ Node set low     
$
*SET_NODE_LIST_TITLE
low                                                                             
1,0.,0.,0.,0.
1,3,2,4
$
$ Face set below   
$
*SET_SEGMENT_TITLE
below                                                                           
1,0.0,0.0,0.0,0.0
1,3,4,2,0.0,0.0,0.0,0.0
$
$ Face set above   
$
*SET_SEGMENT_TITLE
above                                                                           
2,0.0,0.0,0.0,0.0
1,3,4,2,0.0,0.0,0.0,0.0
$
$ Solid Element set upper   
$
*SET_SOLID_TITLE
upper                                                                           
1
1,2
*END
