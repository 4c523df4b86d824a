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
*SECTION_TSHELL
4,1,0.0,0.0,0.0,0.0,0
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
*SECTION_SHELL
5,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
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
*SECTION_SHELL
6,0,0.0,0.0,0.0,0.0,0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
6,6,6,0,6,0,0,0
$
$ DEFINITION OF MATERIAL     7
$
*MAT_ELASTIC
7,7800.0,2.100E+11,0.3,,,
*SECTION_BEAM
7,1,0.0,0.0,0.0
0.0,0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
7,7,7,0,0,0,0,0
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
9, 2.,0.0,0.0,7,7
10, 5., 5., 5.,0,0
11, 3.,0.0,0.0,0,0
12, 4.,0.0,0.0,0,0
13, 4., 1.,0.0,0,0
14, 3., 1.,0.0,0,0
15, 3.,0.0, 1.,0,0
16, 4.,0.0, 1.,0,0
17, 4., 1., 1.,0,0
18, 3., 1., 1.,0,0
19, 5.,0.0,0.0,7,7
20, 8., 5., 5.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,3,1,2,3,4,5,6,7,8
2,3,1,2,3,5,5,5,5,5
3,3,11,12,13,14,15,16,17,18
4,3,11,12,13,15,15,15,15,15
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_THICKNESS
1,5,5,6,7,8
1.0,1.0,2.0,2.0
*ELEMENT_SHELL_OFFSET
2,6,1,2,6,5
0.5
*ELEMENT_SHELL_THICKNESS
3,5,15,16,17,18
1.0,1.0,2.0,2.0
*ELEMENT_SHELL_OFFSET
4,6,11,12,16,15
0.5
$
$ ELEMENT CARDS FOR 8-NODE SOLID SHELL ELEMENTS 
$
*ELEMENT_TSHELL
1,4,1,2,3,4,5,6,7,8
2,4,11,12,13,14,15,16,17,18
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM_THICKNESS
1,7,8,9,0,0,0,0,0
0.1,0.2,0.3,0.4
2,7,18,19,0,0,0,0,0
0.1,0.2,0.3,0.4
*END
