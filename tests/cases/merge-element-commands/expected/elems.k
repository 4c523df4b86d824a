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
$ DEFINITION OF MATERIAL     4
$
*MAT_ELASTIC
4,2700.0,7.000E+10,0.3,,,
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SOLID
4,1
*PART
material type # 1  (Elastic)                                                    
4,4,4,0,4,0,0,0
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
9,0.0,0.0, 2.,0,0
10,0.0, 1., 2.,0,0
11, 1.,0.0, 2.,0,0
12, 1., 1., 2.,0,0
13,0.0, 2.,0.0,0,0
14,0.0, 2., 1.,0,0
15, 1., 2.,0.0,0,0
16, 1., 2., 1.,0,0
17,0.0, 2., 2.,0,0
18, 1., 2., 2.,0,0
19, 2.,0.0,0.0,0,0
20, 2.,0.0, 1.,0,0
21, 2., 1.,0.0,0,0
22, 2., 1., 1.,0,0
23, 2.,0.0, 2.,0,0
24, 2., 1., 2.,0,0
25, 2., 2.,0.0,0,0
26, 2., 2., 1.,0,0
27, 2., 2., 2.,0,0
28, 3.,0.0,0.0,0,0
29, 3., 1.,0.0,0,0
30, 4.,0.0,0.0,0,0
31, 4., 1.,0.0,0,0
32, 5.,0.0,0.0,0,0
33, 5., 1.,0.0,0,0
34,0.0, 0.5,0.0,0,0
35,0.0,0.0, 3.,1,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,5,1,2,6,7,7,8,8
2,1,6,2,9,11,8,8,12,12
3,1,3,7,15,13,4,8,16,14
4,1,4,8,16,14,10,12,18,17
5,1,5,19,21,7,6,20,22,8
6,1,6,20,22,8,11,23,24,12
7,1,7,21,25,15,8,22,26,16
8,4,8,22,26,16,12,24,27,18
9,1,1,3,4,2,7,7,8,8
10,1,2,4,10,9,8,8,12,12
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL
1,2,28,30,31,29
2,2,30,32,33,31
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM_THICKNESS
1,3,1,34,0,0,0,0,0
0.3,0.3,0.2,0.2
*ELEMENT_BEAM
2,3,34,3,0,0,0,0,0
$
$ ELEMENT HEAT GENERATION
$
*LOAD_HEAT_GENERATION_SOLID
8,0,4.5
$
$ SOLID ELEMENT TIME HISTORY BLOCKS 
$
*DATABASE_HISTORY_SOLID
8
$
$ SHELL ELEMENT TIME HISTORY BLOCKS 
$
*DATABASE_HISTORY_SHELL
1
$
$ JOINTS 
$
*CONSTRAINED_JOINT_SPHERICAL    
        27        35                                               0.0
$
$ Shell Element set near    
$
*SET_SHELL_LIST_TITLE
near                                                                            
1,0.,0.,0.,0.
1
$
$ Solid Element set near    
$
*SET_SOLID_TITLE
near                                                                            
1
8
$
$ Solid Element set none    
$
*SET_SOLID_TITLE
none                                                                            
2
1
*END
