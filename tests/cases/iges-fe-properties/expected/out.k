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
2,7800.0,2.100E+11,0.0,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,0
*PART
                                                                                
2,2,2,0,2,0,0,0
$
$ DEFINITION OF MATERIAL     3
$
*MAT_ELASTIC
3,2700.0,2.100E+11,0.0,,,
*HOURGLASS
3,0,0.0,0,0.0,0.0
*SECTION_SOLID
3,0
*PART
                                                                                
3,3,3,0,3,0,0,0
$
$ DEFINITION OF MATERIAL     4
$
*MAT_ORTHOTROPIC_ELASTIC
4,0.0,1.0,2.0,3.0,0.0,0.0,0.0
0.0,0.0,0.0,0.0
,,,,,,
,,,,,,
*HOURGLASS
4,0,0.0,0,0.0,0.0
*SECTION_SHELL
4,0,0.00,0.00,0.00,0.00,0
0.00,0.00,0.00,0.00,0.00
*PART
                                                                                
4,4,4,0,4,0,0,0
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
10, 3.,0.0,0.0,0,0
11, 3., 1.,0.0,0,0
12, 2., 1.,0.0,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,2,4,3,7,8,1,2,6,5
2,2,4,3,7,8,1,2,6,5
3,3,4,3,7,8,1,2,6,5
$
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
*ELEMENT_SHELL_BETA
1,4,9,10,11,12
0.15,0.15,0.15,0.15,45.0
*ELEMENT_SHELL
2,1,9,10,11,11
$
$ ELEMENT CARDS FOR BEAM ELEMENTS
$
*ELEMENT_BEAM
1,1,1,2,0,0,0,0,0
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
1,2.0,0.0,9,10,11,12
*LOAD_SEGMENT
1,-10.0,0.0,9,10,11,12
*END
