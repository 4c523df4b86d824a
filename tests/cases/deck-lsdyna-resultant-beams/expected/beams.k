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
2,2
0.0,0.0,0.0,0.0,0.0
*PART
material type # 1  (Elastic)                                                    
2,2,2,0,0,0,0,0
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
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,5,7,3,2,6,8,4
2,1,5,9,11,7,6,10,12,8
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM_THICKNESS
1,2,1,5,0,0,0,0,0
0.01,2.000E-06,3.000E-06,0.0,0.004
2,2,5,9,0,0,0,0,0
0.01,2.000E-06,3.000E-06,0.0,0.004
3,2,4,8,0,0,0,0,0
0.0,2.0,3.0,0.0,0.0
4,2,8,12,0,0,0,0,0
0.0,2.0,3.0,0.0,0.0
*END
