*KEYWORD
$
$ MATERIAL CARDS 
$
$
$ DEFINITION OF MATERIAL     1
$
*MAT_ORTHOTROPIC_ELASTIC
1,1.600E-09,100000.0,20000.0,20000.0,0.05,0.05,0.3
5000.0,4000.0,5000.0,2.0
,,,1.0,0.0,0.0
,,,0.0,1.0,0.0,
*HOURGLASS
1,0,0.0,0,0.0,0.0
*SECTION_SOLID
1,1
*PART
material type # 2  (Orthotropic Elastic)                                        
1,1,1,0,1,0,0,0
$
$ DEFINITION OF MATERIAL     2
$
*MAT_ANISOTROPIC_ELASTIC
2,2.000E-09,1.0,2.0,3.0,4.0,5.0,6.0
7.0,8.0,9.0,10.0,11.0,12.0,13.0,14.0
15.0,16.0,17.0,18.0,19.0,20.0,21.0,0.0
,,,,,
,,,,,
*HOURGLASS
2,0,0.0,0,0.0,0.0
*SECTION_SOLID
2,1
*PART
material type # 2  (Orthotropic Elastic)                                        
2,2,2,0,2,0,0,0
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
2,2,5,9,11,7,6,10,12,8
*END
