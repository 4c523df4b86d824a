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
*SECTION_BEAM
2,1,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,0,0,0,0
$
$ NODES
$
*NODE
1, 5.,0.0,0.0,0,0
2, 5.,0.0, 1.,0,0
3, 5., 1.,0.0,0,0
4, 5., 1., 1.,0,0
5, 6.,0.0,0.0,0,0
6, 6.,0.0, 1.,0,0
7, 6., 1.,0.0,0,0
8, 6., 1., 1.,0,0
9,0.0,0.0,0.0,0,0
10, 1.,0.0,0.0,0,0
11, 1., 1.,0.0,0,0
12,0.0, 1.,0.0,0,0
13,0.0,0.0, 1.,0,0
14, 1.,0.0, 1.,0,0
15, 1., 1., 1.,0,0
16,0.0, 1., 1.,0,0
17, 2.,0.0,0.0,0,0
18, 2., 1.,0.0,0,0
19, 2.,0.0, 1.,0,0
20, 2., 1., 1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,9,10,11,12,13,14,15,16
3,1,10,17,18,11,14,19,20,15
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,2,9,17,0,0,0,0,0
$
$ Node set lsnd0001
$
*SET_NODE_LIST_TITLE
lsnd0001                                                                        
1,0.,0.,0.,0.
1
$
$ Node set lsnd0002
$
*SET_NODE_LIST_TITLE
lsnd0002                                                                        
2,0.,0.,0.,0.
9,10
$
$ Node set 7       
$
*SET_NODE_LIST
7,0.,0.,0.,0.
11
$
$ Face set lssg0001
$
*SET_SEGMENT_TITLE
lssg0001                                                                        
1,0.0,0.0,0.0,0.0
13,14,15,16,0.0,0.0,0.0,0.0
$
$ Beam Element set BM999999
$
*SET_BEAM
999999
1
$
$ Solid Element set lsso0001
$
*SET_SOLID_TITLE
lsso0001                                                                        
1
2,3
*END
