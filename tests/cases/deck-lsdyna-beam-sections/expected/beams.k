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
2,1,0.833,-2.0,1.0
0.1,0.1,0.2,0.2,0.5,-0.5
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
3,4,0.0,-4.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_ELASTIC
4,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
4,2
0.01,0.00001,0.00002,0.00003,0.008
*PART
material type # 1  (Elastic)                                                    
4,4,4,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_ELASTIC
5,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
5,3,0.0,-5.0,0.0
0.02
*PART
material type # 1  (Elastic)                                                    
5,5,5,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_ELASTIC
6,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
6,6
0.5,0.1,3.0,0.01,0.2,1.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
6,6,6,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_ELASTIC
7,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
7,6
0.0,0.0,2.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
7,7,7,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_ELASTIC
8,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
8,9,0.0,3.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
8,8,8,0,0,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_ELASTIC
9,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
9,6
0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
9,9,9,0,0,0,0,0
$
$ BEAM USER DEFINED INTEGRATION RULES 
$
*INTEGRATION_BEAM
2,1,1.0,0
0.0,0.0,1.0
*INTEGRATION_BEAM
3,0,1.00,0
*INTEGRATION_BEAM
4,0,0.0,3
0.1,0.05,0.01,0.01
$
$ NODES
$
*NODE
1,0.0,0.0,0.0,0,0
2,0.0,0.0, 1.,0,0
3,0.0, 1.,0.0,0,0
4,0.0, 1., 1.,0,0
5, 1.,0.0,0.0,0,0
6, 1.,0.0, 1.,0,0
7, 1., 1.,0.0,0,0
8, 1., 1., 1.,0,0
9, 2.,0.0,0.0,0,0
10, 2.,0.0, 1.,0,0
11, 2., 1.,0.0,0,0
12, 2., 1., 1.,0,0
13, 3.,0.0,0.0,0,0
14, 3.,0.0, 1.,0,0
15, 3., 1.,0.0,0,0
16, 3., 1., 1.,0,0
17, 4.,0.0,0.0,0,0
18, 4.,0.0, 1.,0,0
19, 4., 1.,0.0,0,0
20, 4., 1., 1.,0,0
21, 5.,0.0,0.0,0,0
22, 5.,0.0, 1.,0,0
23, 5., 1.,0.0,0,0
24, 5., 1., 1.,0,0
25, 6.,0.0,0.0,0,0
26, 6.,0.0, 1.,0,0
27, 6., 1.,0.0,0,0
28, 6., 1., 1.,0,0
29, 7.,0.0,0.0,0,0
30, 7.,0.0, 1.,0,0
31, 7., 1.,0.0,0,0
32, 7., 1., 1.,0,0
33, 8.,0.0,0.0,0,0
34, 8.,0.0, 1.,0,0
35, 8., 1.,0.0,0,0
36, 8., 1., 1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,5,9,11,7,6,10,12,8
3,1,9,13,15,11,10,14,16,12
4,1,13,17,19,15,14,18,20,16
5,1,17,21,23,19,18,22,24,20
6,1,21,25,27,23,22,26,28,24
7,1,25,29,31,27,26,30,32,28
8,1,29,33,35,31,30,34,36,32
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,2,1,5,0,0,0,0,0
2,2,5,9,0,0,0,0,0
*ELEMENT_BEAM_SECTION
3,2,9,13,0,0,0,0,0
SECTION_03,0.1,0.05,0.01,0.01,0.0,0.0
*ELEMENT_BEAM
4,2,13,17,0,0,0,0,0
5,2,17,21,0,0,0,0,0
6,2,21,25,0,0,0,0,0
7,2,25,29,0,0,0,0,0
8,2,29,33,0,0,0,0,0
*END
