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
1,0.0,0.0,0.0,0,0
2, 1.,0.0,0.0,0,0
3, 2.,0.0,0.0,0,0
4,0.0, 1.,0.0,0,0
5, 1., 1.,0.0,0,0
6, 2., 1.,0.0,0,0
7,0.0,0.0, 1.,0,0
8, 1.,0.0, 1.,0,0
9, 2.,0.0, 1.,0,0
10,0.0, 1., 1.,0,0
11, 1., 1., 1.,0,0
12, 2., 1., 1.,0,0
$
$ ELEMENT CARDS FOR SOLID ELEMENTS 
$
*ELEMENT_SOLID
1,1,1,2,5,4,7,8,11,10
2,1,2,3,6,5,8,9,12,11
*END
