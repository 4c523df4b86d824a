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
*SECTION_SOLID
2,1
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,7800.0,2.100E+11,0.3,,,
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,1
*PART
material type # 1  (Elastic)                                                    
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_ELASTIC
4,7800.0,2.100E+11,0.3,,,
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SOLID
4,1
*PART
material type # 1  (Elastic)                                                    
4,4,4,0,4,0,0,0
$
$ DEFINITION OF MATERIAL     5
$
*MAT_ELASTIC
5,7800.0,2.100E+11,0.3,,,
*HOURGLASS
5,0,0.0,0,0.0,0.0
*SECTION_SOLID
5,1
*PART
material type # 1  (Elastic)                                                    
5,5,5,0,5,0,0,0
$
$ DEFINITION OF MATERIAL     6
$
*MAT_ELASTIC
6,7800.0,2.100E+11,0.3,,,
*HOURGLASS
6,0,0.0,0,0.0,0.0
*SECTION_SOLID
6,1
*PART
material type # 1  (Elastic)                                                    
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_ELASTIC
7,7800.0,2.100E+11,0.3,,,
*HOURGLASS
7,0,0.0,0,0.0,0.0
*SECTION_SOLID
7,1
*PART
material type # 1  (Elastic)                                                    
7,7,7,0,7,0,0,0
$
$ DEFINITION OF MATERIAL     8
$
*MAT_ELASTIC
8,7800.0,2.100E+11,0.3,,,
*HOURGLASS
8,0,0.0,0,0.0,0.0
*SECTION_SOLID
8,1
*PART
material type # 1  (Elastic)                                                    
8,8,8,0,8,0,0,0
$
$ DEFINITION OF MATERIAL     9
$
*MAT_ELASTIC
9,7800.0,2.100E+11,0.3,,,
*HOURGLASS
9,0,0.0,0,0.0,0.0
*SECTION_SOLID
9,1
*PART
material type # 1  (Elastic)                                                    
9,9,9,0,9,0,0,0
$
$ DEFINITION OF MATERIAL    10
$
*MAT_ELASTIC
10,7800.0,2.100E+11,0.3,,,
*HOURGLASS
10,0,0.0,0,0.0,0.0
*SECTION_SOLID
10,1
*PART
material type # 1  (Elastic)                                                    
10,10,10,0,10,0,0,0
$
$ DEFINITION OF MATERIAL    11
$
*MAT_ELASTIC
11,7800.0,2.100E+11,0.3,,,
*HOURGLASS
11,0,0.0,0,0.0,0.0
*SECTION_SOLID
11,1
*PART
material type # 1  (Elastic)                                                    
11,11,11,0,11,0,0,0
$
$ DEFINITION OF MATERIAL    12
$
*MAT_ELASTIC
12,7800.0,2.100E+11,0.3,,,
*HOURGLASS
12,0,0.0,0,0.0,0.0
*SECTION_SOLID
12,1
*PART
material type # 1  (Elastic)                                                    
12,12,12,0,12,0,0,0
$
$ DEFINITION OF MATERIAL    20
$
*MAT_ELASTIC
20,7800.0,2.100E+11,0.3,,,
*HOURGLASS
20,0,0.0,0,0.0,0.0
*SECTION_SOLID
20,1
*PART
material type # 1  (Elastic)                                                    
20,20,20,0,20,0,0,0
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
9, 2.,0.0,0.0,0,0
10, 2., 1.,0.0,0,0
11, 2.,0.0, 1.,0,0
12, 2., 1., 1.,0,0
13, 3.,0.0,0.0,0,0
14, 3., 1.,0.0,0,0
15, 3.,0.0, 1.,0,0
16, 3., 1., 1.,0,0
17, 4.,0.0,0.0,0,0
18, 4., 1.,0.0,0,0
19, 4.,0.0, 1.,0,0
20, 4., 1., 1.,0,0
21, 5.,0.0,0.0,0,0
22, 5., 1.,0.0,0,0
23, 5.,0.0, 1.,0,0
24, 5., 1., 1.,0,0
25, 6.,0.0,0.0,0,0
26, 6., 1.,0.0,0,0
27, 6.,0.0, 1.,0,0
28, 6., 1., 1.,0,0
29, 7.,0.0,0.0,0,0
30, 7., 1.,0.0,0,0
31, 7.,0.0, 1.,0,0
32, 7., 1., 1.,0,0
33, 8.,0.0,0.0,0,0
34, 8., 1.,0.0,0,0
35, 8.,0.0, 1.,0,0
36, 8., 1., 1.,0,0
37, 9.,0.0,0.0,0,0
38, 9., 1.,0.0,0,0
39, 9.,0.0, 1.,0,0
40, 9., 1., 1.,0,0
41, 10.,0.0,0.0,0,0
42, 10., 1.,0.0,0,0
43, 10.,0.0, 1.,0,0
44, 10., 1., 1.,0,0
45, 11.,0.0,0.0,0,0
46, 11., 1.,0.0,0,0
47, 11.,0.0, 1.,0,0
48, 11., 1., 1.,0,0
49, 12.,0.0,0.0,0,0
50, 12., 1.,0.0,0,0
51, 12.,0.0, 1.,0,0
52, 12., 1., 1.,0,0
$
$ DEFINED BOXES 
$
*DEFINE_BOX
8,6.4,6.6,0.0,1.0,0.0,1.0
*DEFINE_BOX_ADAPTIVE
9,7.4,7.6,0.0,1.0,0.0,1.0
3,2
*DEFINE_BOX_COARSEN
10,8.4,8.6,0.0,1.0,0.0,1.0,1
*DEFINE_VECTOR
1,0.,0.,0.,1.0,0.0,0.0
*DEFINE_BOX_SPH
11,9.4,9.6,0.0,1.0,0.0,1.0,1
1,1
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,2,1,2,3,4,5,6,7,8
2,3,2,9,10,3,6,11,12,7
3,4,9,13,14,10,11,15,16,12
4,5,13,17,18,14,15,19,20,16
5,6,17,21,22,18,19,23,24,20
6,7,21,25,26,22,23,27,28,24
7,8,25,29,30,26,27,31,32,28
8,9,29,33,34,30,31,35,36,32
9,10,33,37,38,34,35,39,40,36
10,11,37,41,42,38,39,43,44,40
11,12,41,45,46,42,43,47,48,44
12,20,45,49,50,46,47,51,52,48
$
$ LOAD CURVES 
$
*DEFINE_CURVE
1,0,0.0,0.0,0.0,0.0,0
0.0,0.0
1.0,1.0
*END
