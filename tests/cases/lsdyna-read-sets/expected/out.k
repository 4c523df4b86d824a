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
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SHELL
2,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
3,1,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,0,0,0,0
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
21,0.0,0.0,0.0,0,0
22, 1.,0.0,0.0,0,0
23, 1., 1.,0.0,0,0
24,0.0, 1.,0.0,0,0
25,0.0,0.0, 1.,0,0
26, 1.,0.0, 1.,0,0
27, 1., 1., 1.,0,0
28,0.0, 1., 1.,0,0
29, 2.,0.0,0.0,0,0
30, 2., 1.,0.0,0,0
31, 2.,0.0, 1.,0,0
32, 2., 1., 1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,9,10,11,12,13,14,15,16
3,1,10,17,18,11,14,19,20,15
4,1,21,22,23,24,25,26,27,28
5,1,22,29,30,23,26,31,32,27
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,2,13,16,15,14
2,2,25,28,27,26
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,3,9,17,0,0,0,0,0
2,3,21,29,0,0,0,0,0
$
$ Node set 4       
$
*SET_NODE_LIST
4,0.,0.,0.,0.
1
$
$ Node set 5       
$
*SET_NODE_LIST
5,0.,0.,0.,0.
9,10
$
$ Node set 6       
$
*SET_NODE_LIST_TITLE
the left nodes                                                                  
6,0.,0.,0.,0.
9,12,13,16
$
$ Node set 7       
$
*SET_NODE_LIST
7,0.,0.,0.,0.
21,22
$
$ Node set 8       
$
*SET_NODE_LIST_TITLE
the left nodes                                                                  
8,0.,0.,0.,0.
21,24,25,28
$
$ Face set 6       
$
*SET_SEGMENT
6,0.0,0.0,0.0,0.0
9,17,19,13,0.0,0.0,0.0,0.0
13,14,15,16,0.0,0.0,0.0,0.0
10,17,19,14,0.0,0.0,0.0,0.0
$
$ Face set 12      
$
*SET_SEGMENT
12,0.0,0.0,0.0,0.0
21,29,31,25,0.0,0.0,0.0,0.0
25,26,27,28,0.0,0.0,0.0,0.0
22,29,31,26,0.0,0.0,0.0,0.0
$
$ Beam Element set BM5     
$
*SET_BEAM
5
1
$
$ Beam Element set BM10    
$
*SET_BEAM
10
2
$
$ Shell Element set SH4     
$
*SET_SHELL_LIST
4,0.,0.,0.,0.
1
$
$ Shell Element set SH9     
$
*SET_SHELL_LIST
9,0.,0.,0.,0.
2
$
$ Solid Element set blk     
$
*SET_SOLID_TITLE
blk                                                                             
1
1
$
$ Solid Element set BR3     
$
*SET_SOLID
3
3
$
$ Solid Element set BR8     
$
*SET_SOLID
8
5
*END
